// Strings side by side are one to the compiler.
const char *const Query = "SELECT "
                          "code FROM funds WHERE code = ?";
