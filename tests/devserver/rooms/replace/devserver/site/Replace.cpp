const char *const Kept = "REPLACE INTO clock(id, now) VALUES (1, ?)";
