#pragma once

#include <string>

// The root of every class of the layer. className() reports the name of the most derived
// class, so a class derived in the module reports its own name without doing anything.
class TObject {
public:
    virtual ~TObject() = default;
    virtual std::string className() const;
};
