// A star query in two literals, with the star opening the second.
const char *const Rows = "SELECT "
                         "* FROM rows";
