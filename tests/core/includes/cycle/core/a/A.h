#pragma once

#include "core/b/B.h"
