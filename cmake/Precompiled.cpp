// Builds the precompiled header the folder libraries share.
