#pragma once

#include <QString>

// The keypad's click: one process-wide player of the current system sound.
class ZCAudioTool {
public:
    static ZCAudioTool *sharedZCAudioTool();

    // Makes the system sound of that name and type the current one; none when it cannot be made.
    ZCAudioTool *initSystemSoundWithName(const QString &name, const QString &type);
    void play() const;

    quint32 sound() const { return m_sound; }

private:
    ZCAudioTool() = default;
    quint32 m_sound = 0;
};
