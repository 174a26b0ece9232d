// Every way a string may hold SQL, each with a name of its own, and strings that hold none. Read, never compiled.
const char *const Upper = "SELECT code FROM upper_case WHERE code = ?";
// SQL keywords ignore case, so this is as much a statement as the upper-case one.
const char *const Mixed = "Select Code From mixed_case Where Code = ?";
const char *const One = "SELECT 1 FROM select_one WHERE code = ?";
const char *const Star = "SELECT * FROM select_star";
// No table and no FROM: the verb and a bound value are the whole statement.
const char *const Bound = "SELECT ? AS bound_only";
const char *const Quoted = "SELECT \"quoted_name\" FROM funds";
// SQLite takes square brackets and backticks, as well as double quotes, around a name.
const char *const Bracketed = "SELECT [bracketed_name] FROM funds";
const char *const Backticked = "SELECT `backticked_name` FROM funds";
// In the source a backslash follows SELECT; only once the escapes are decoded do a tab and a
// newline part the words.
const char *const Escaped = "SELECT\tcode\nFROM escaped_spaces";
// \x53 is S and \x45 is E. A hex escape runs on through every hex digit, so the second ends only
// because L is not one.
const char *const Hex = "\x53\x45LECT code FROM hex_escapes";
// \123 is S; an octal escape takes three digits at most.
const char *const Octal = "\123ELECT code FROM octal_escapes";
// The backslash joins the two lines before the string is read, so any indent on the second would
// become part of the SQL.
const char *const Spliced = "SELECT code \
FROM spliced_lines";
// A comment between two literals counts as a space, so the compiler still joins them into one
// string.
const char *const Commented = "SELECT " /* the columns */ "code FROM block_comment";
const char *const Lines = "SELECT "
                          // the columns
                          "code FROM line_comment";
const char *const Raw = R"(SELECT code FROM raw_string)";
// The string ends only at the closing parenthesis followed by sql and a quote, so the quotes
// around the name need no escape.
const char *const Delimited = R"sql(SELECT code FROM "delimited_raw")sql";
const char16_t *const Wide = u"SELECT code FROM wide_string";
const char *const Narrow = u8"SELECT code FROM utf8_string";
// No verb here: this is SQL only as the tail of a statement.
const char *const Fragment = " FROM fragment_only WHERE code = ?";
const char *const Condition = "fragment_condition = ?";
const char *const Insert = "insert or replace into insert_or_replace(code) values (?)";
const char *const Update = "UPDATE OR IGNORE update_or_ignore SET code = ?";
const char *const Remove = "DELETE FROM delete_from WHERE code = ?";
const char *const Virtual = "CREATE VIRTUAL TABLE virtual_table USING fts5(code)";
const char *const Drop = "DROP TABLE IF EXISTS drop_table";
const char *const Alter = "ALTER TABLE alter_table ADD COLUMN code";
const char *const Pragma = "PRAGMA pragma_schema.user_version = %1";
const char *const Begin = "BEGIN IMMEDIATE TRANSACTION";
const char *const Attach = "ATTACH DATABASE 'attached.sqlite' AS attached_world";
const char *const With = "WITH with_query AS (SELECT code FROM funds) SELECT code FROM with_query";

QString literal() {
    return QStringLiteral("SELECT code FROM string_literal");
}

QString latin() {
    return QLatin1String("SELECT code FROM latin_string");
}

QString suffixed() {
    return u"SELECT code FROM suffixed_string"_s;
}

QString added(const QString &column) {
    // Neither literal is a whole statement: the column given at run time falls between the verb
    // and the table.
    return QStringLiteral("SELECT ") + column + QStringLiteral(" FROM added_column");
}

QString verbAdded() {
    return QString("SELECT") + " code FROM verb_added";
}

QString argued(const QString &column) {
    return QStringLiteral("SELECT %1 FROM argued_column").arg(column);
}

QString verbArgued() {
    // The verb comes in through arg: %1 becomes SELECT, giving SELECT code FROM verb_argued WHERE
    // code = ?.
    return QStringLiteral("%1 code FROM verb_argued WHERE code = ?").arg(QStringLiteral("SELECT"));
}

QString tableArgued(const QString &table) {
    return QStringLiteral("UPDATE %1 SET table_argued = ?").arg(table);
}

QString built(const QString &column) {
    // Here % is Qt's string builder joining the pieces, not a remainder or a placeholder.
    return u"SELECT " % column % u" FROM string_builder";
}

// None of these is SQL.
const char *const Method = "DELETE";
// HTML's select tag and selected attribute share the verb's letters.
const char *const Page = "<select name=\"fund\"><option selected>none</option></select>";
const char *const Field = "create_date";
const char *const Said = "Replaced into the basket";
const char *const Link = "<a id=\"delete\" href=\"#\">delete</a>";
const char *const Asked = "update";
// The words from and where are JSON keys here.
const char *const Json = "{\"from\": \"the world\", \"where\": \"here\"}";
const char *const Character = "'";
// Begin, update and order by all occur, but as plain English.
const char *const Sentence = "Begin where you like, then update the page and order it by date";
