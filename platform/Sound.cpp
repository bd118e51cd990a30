#include "platform/Sound.h"

#include "platform/internal/SoundThread.h"

#include <utility>

namespace {

SoundHook& Hook()
{
    static SoundHook hook;
    return hook;
}

// Started on first use, normally by StartSoundOutput once the title window has been drawn;
// stopped, without waiting for the sound server, when the program ends.
SoundThread& Player()
{
    static SoundThread player;
    return player;
}

}  // namespace

void SetSoundHook(SoundHook hook) { Hook() = std::move(hook); }

void StartSoundOutput()
{
    if (!Hook())
        Player().Connect();
}

void PrepareSound(const std::string& path)
{
    if (!Hook())
        Player().Prepare(path);
}

bool sndPlaySoundA(const char* path, unsigned flags)
{
    (void)flags;  // always asynchronous and never a default sound: the only way the game plays
    if (Hook()) {
        Hook()(path);
        return true;
    }
    Player().Play(path);
    return true;
}
