/*
 * Keeps a star query in a header that includes one from http.
 */
#pragma once

#include "devserver/http/Up.h"

const char *const Rows = "SELECT * FROM rows";
