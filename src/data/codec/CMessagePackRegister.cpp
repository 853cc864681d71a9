/*
 * Latches a static flag that IsInit reports; nothing here clears it.
 */
#include "data/codec/CMessagePackRegister.h"

void CMessagePackRegister::RegisterMessagePack() {
    if (m_bIsInit) return;
    m_bIsInit = true;
}
