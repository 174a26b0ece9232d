#include "core/b/B.h"

#include "core/a/A.h"
