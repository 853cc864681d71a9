#pragma once
// What the agreement scene tells the start scene (by the broadcast
// "OnReceiveAgreeSceneManagerEvent").
enum class EAgreeSceneManagerEventType { NONE = -1, SHOW_AGREE_POPUP, LOAD_NEXT_SCENE, MAX_VALUE };
