/*
 * Returns string literals from what(), so the text needs no allocation and stays valid after the
 * exception object is gone.
 */
#include "helper/HelperExceptions.h"

namespace Helper {

const char *CExceptionIOFailure::what() const noexcept { return "Failure during IO process detected"; }

const char *CExceptionInvalidParameter::what() const noexcept { return "Invalid parameter detected"; }

const char *CExceptionInvalidImageMetric::what() const noexcept { return "Invalid image metric detected"; }

} // namespace Helper
