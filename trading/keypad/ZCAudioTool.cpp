/*
 * Builds a file path from a name and type, keeps the resulting sound id in one shared object and
 * plays it on request.
 */
#include "trading/keypad/ZCAudioTool.h"

#include "platform/Sound.h"

ZCAudioTool *ZCAudioTool::sharedZCAudioTool() {
    static ZCAudioTool tool;
    return &tool;
}

ZCAudioTool *ZCAudioTool::initSystemSoundWithName(const QString &name, const QString &type) {
    m_sound = Sound::createSystemSound(QStringLiteral("/System/Library/Audio/UISounds/%1.%2").arg(name, type));
    return this;
}

void ZCAudioTool::play() const {
    Sound::playSystemSound(m_sound);
}
