// A comment may select what it says from anywhere.
const char *const Field = "create_date";
const char *const Link = "<a id=\"delete\" href=\"#\">delete</a>";
const char *const Query = "select code from funds where code = ?";
