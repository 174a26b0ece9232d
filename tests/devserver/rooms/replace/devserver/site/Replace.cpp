// REPLACE INTO starts a statement, while Replaced into is only prose.
const char *const Kept = "REPLACE INTO clock(id, now) VALUES (1, ?)";
const char *const Said = "Replaced into the basket";
