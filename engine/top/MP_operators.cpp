#include "engine/base/MP_operatordescriptor.h"

#include <cstring>

// MP_operatorfiles.inc is written by the build: one MP_OPERATOR_FILE(<file>)
// line for every engine source that defines MP_operators_<file>(), so a new
// operator file is listed by being there. Calling the functions is what makes
// the linker keep their objects.
#define MP_OPERATOR_FILE(file) MP_OperatorList MP_operators_##file();
#include "MP_operatorfiles.inc"
#undef MP_OPERATOR_FILE

std::span<const MP_OperatorList> MP_getOperatorLists()
{
#define MP_OPERATOR_FILE(file) MP_operators_##file(),
    static const MP_OperatorList lists[] = {
#include "MP_operatorfiles.inc"
    };
#undef MP_OPERATOR_FILE
    return lists;
}

const MP_OperatorDescriptor *MP_findOperatorDescriptor(const char *kernelName)
{
    if (!kernelName)
        return nullptr;
    for (const MP_OperatorList &list : MP_getOperatorLists())
        for (const MP_OperatorDescriptor &d : list)
            if (std::strcmp(d.name, kernelName) == 0)
                return &d;
    return nullptr;
}
