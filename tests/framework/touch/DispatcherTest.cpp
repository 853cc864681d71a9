/*
 * Drives the touch, collision, trigger and event dispatchers and compares the log their callbacks
 * write with an exact list, so a missing, extra or reordered report fails. Touches enter through
 * the fixture's Press, Move and Release, each followed by a Step so that a frame handles it. The
 * other reports enter as messages to one object that carries all three message components, which
 * shows that each message reaches its own callback.
 */
#include "framework/UIFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "framework/touch/CCollisionDispatcher.h"
#include "framework/touch/CEventDispatcher.h"
#include "framework/touch/CTouchDispatcher.h"
#include "framework/touch/CTriggerDispatcher.h"

#include <string>
#include <vector>

namespace {

class DispatcherTest : public UIFixture {};

TEST_F(DispatcherTest, TheTouchDispatcherReportsDownDragAndUpWithItsEvents) {
    eng::GameObject* area = eng::GameObject::Create("Area", m_pPopupRoot, true);
    area->rectTransform()->SetAnchoredPosition({360, 640});
    area->rectTransform()->SetSizeDelta({400, 400});
    area->AddComponent<eng::Image>();
    auto* dispatcher = area->AddComponent<CTouchDispatcher>();
    std::vector<std::string> log;
    // Builds one callback per tag. The inner lambda copies a_pTag and dispatcher, because the
    // parameter is gone once record returns, but holds log by reference, so log has to outlive the
    // touches.
    auto record = [&](const char* a_pTag) {
        return [&log, a_pTag, dispatcher](CTouchDispatcher* a_oSender, const eng::PointerEvent& a_rEvent) {
            EXPECT_EQ(a_oSender, dispatcher);
            log.push_back(std::string(a_pTag) + " " + std::to_string(int(a_rEvent.position.x)));
        };
    };
    dispatcher->BeganCallback = record("began");
    dispatcher->MovedCallback = record("moved");
    dispatcher->EndedCallback = record("ended");

    // Released far outside: still ended.
    Press({300, 640});
    Step();
    // Five units from the press at 300 are too few to be reported as a drag. The next move, 20
    // units away, is reported, so the log goes from 300 straight to 320.
    Move({305, 640});
    Step();
    Move({320, 640});
    Step();
    Release({700, 640});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"began 300", "moved 320", "ended 700"}));
}

TEST_F(DispatcherTest, MessageDispatchersReportTheirEvents) {
    eng::GameObject* object = eng::GameObject::Create("Body");
    auto* collision = object->AddComponent<CCollisionDispatcher>();
    auto* trigger = object->AddComponent<CTriggerDispatcher>();
    auto* events = object->AddComponent<CEventDispatcher>();
    std::vector<std::string> log;
    auto onCollision = [&](const char* a_pTag) {
        // any_cast<int> throws std::bad_any_cast unless the message carried exactly an int, so
        // these callbacks check the payload's type as well as its value: 1 gives "cEnter1".
        return [&log, a_pTag](CCollisionDispatcher*, const std::any& a_oArg) {
            log.push_back(std::string(a_pTag) + std::to_string(std::any_cast<int>(a_oArg)));
        };
    };
    collision->EnterCallback = onCollision("cEnter");
    collision->StayCallback = onCollision("cStay");
    collision->ExitCallback = onCollision("cExit");
    trigger->EnterCallback = [&](CTriggerDispatcher*, const std::any&) { log.push_back("tEnter"); };
    trigger->ExitCallback = [&](CTriggerDispatcher*, const std::any&) { log.push_back("tExit"); };
    events->ParticleCallback = [&](CEventDispatcher*) { log.push_back("particle"); };
    events->AnimationCallback = [&](CEventDispatcher*, const std::string& a_oName) {
        log.push_back(a_oName);
    };

    object->SendMessage("OnCollisionEnter", 1);
    object->SendMessage("OnCollisionStay", 2);
    object->SendMessage("OnCollisionExit", 3);
    object->SendMessage("OnTriggerEnter", 4);
    object->SendMessage("OnTriggerStay", 5); // no callback set
    object->SendMessage("OnTriggerExit", 6);
    object->SendMessage(eng::ParticleSystem::kEndedMessage);
    // The name is sent as a std::string, the type AnimationCallback receives; a bare literal would
    // be a const char*.
    object->SendMessage(eng::Animator::kEventMessage, std::string("Hit"));
    EXPECT_EQ(
        log, (std::vector<std::string>{"cEnter1", "cStay2", "cExit3", "tEnter", "tExit", "particle", "Hit"}));
}

} // namespace
