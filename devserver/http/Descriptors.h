#pragma once

// The descriptors the ports' connections may hold, two each (a socket and the file of a large body), against what the
// process may open: its soft limit less an eighth, left to the world, the files sent and whatever else it opens.
class Descriptors {
public:
    // Raises the soft limit of open files to the hard one, as far as the process is allowed.
    static void takeAllowed();

    // A connection's, taken as it opens and given back as it closes.
    static void take();
    static void giveBack();
    // A connection more would take what is left to the rest.
    static bool full();
};
