#pragma once

class LPAR;
class TWinControl;

// Empties list and fills it with one name/value pair per setting control below container, in
// child order, walking into panels and group boxes: an edit gives its text, an up-down its
// position, a drop-down list its text, a check box or radio button "1" or "0", a radio group
// its item index. The class must match exactly (a derived class gives nothing, as do labels,
// shapes and buttons); hidden and disabled controls count like the others.
void CaptureSettings(const TWinControl& container, LPAR& list);
