/* The public header under C11, where its layout checks are static assertions. */
#include "module/lxr_Tavik.h"

int lxr_tavik_header_c11(void)
{
    return (int)sizeof(TRN_RESULTS);
}
