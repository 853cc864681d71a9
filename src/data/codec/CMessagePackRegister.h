#pragma once
// The one-time set-up of the record codec, called once at application start before the
// first record is read or written; later calls do nothing. The record layouts are compiled
// into CInfoCodec, so there is nothing to install beyond marking the codec ready; the
// call keeps start-up's order explicit and lets checks ask whether it ran.
class CMessagePackRegister {
public:
    static void RegisterMessagePack();
    static bool IsInit() { return m_bIsInit; }

private:
    static inline bool m_bIsInit = false;
};
