/*
 * Keeps a star query beside an include that leads back to http.
 */
#include "devserver/world/Side.h"

const char *const Query = "SELECT * FROM rows";
