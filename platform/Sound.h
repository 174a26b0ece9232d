#pragma once

#include <QString>

// System sounds by file, played without waiting. This stand-in plays nothing aloud; it counts what was played so
// a test can hear the keypad's click.
class Sound {
public:
    Sound() = delete;

    // An identifier for the sound file at `path`; 0 when no such sound can be made.
    static quint32 createSystemSound(const QString &path);
    static void playSystemSound(quint32 soundId);

    static int playedCount();
};
