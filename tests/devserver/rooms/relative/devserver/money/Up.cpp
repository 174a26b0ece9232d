#include "../world/W.h"
