#pragma once
// assert() for the invariants the platform code states, on in the test build
// (which defines TALVERO_LOCK_CHECKS) whatever its build type, so that the
// suite checks them; the program itself does not pay for them.
#ifdef TALVERO_LOCK_CHECKS
#undef NDEBUG
#endif
#include <cassert>
