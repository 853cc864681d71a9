#include "engine/render/Camera.h"

#include "engine/base/JsonRead.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TreeVersion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
// Every camera alive, in the order made; never freed, so a camera outliving the statics
// still finds it.
std::vector<Camera*>& Cameras() {
    static auto* s_cameras = new std::vector<Camera*>;
    return *s_cameras;
}
} // namespace

Camera::Camera() {
    AddKind(kKind);
    Cameras().push_back(this);
}

Camera::~Camera() {
    std::vector<Camera*>& cameras = Cameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

void Camera::SetOrthographicSize(float halfHeight) {
    // A size of zero or less keeps the old one, because screenMap() divides by it.
    m_orthographicSize = halfHeight > 0 ? halfHeight : m_orthographicSize;
    Canvas::RefreshAll();
}

void Camera::SetRect(Rect viewport) {
    m_rect = viewport;
    Canvas::RefreshAll();
}

Rect Camera::pixelRect() const {
    const float w = float(Screen::width()), h = float(Screen::height());
    return {m_rect.x * w, m_rect.y * h, m_rect.w * w, m_rect.h * h};
}

ScreenMap Camera::screenMap() const {
    const Rect px = pixelRect();
    ScreenMap map;
    // The viewport's height covers twice the orthographic size: 1080 pixels at size 5 give 108
    // pixels per unit.
    map.pixelsPerUnit = px.h > 0 ? px.h / (2 * m_orthographicSize) : 1;
    const Vec3 p = transform() ? transform()->position() : Vec3{};
    // Puts the camera's position at the viewport's centre: at 108 pixels per unit, a camera at x 2
    // in a full 1920-pixel viewport puts world x 0 at 960 - 216 = 744.
    map.originOnScreen = {px.x + px.w / 2 - p.x * map.pixelsPerUnit,
                          px.y + px.h / 2 - p.y * map.pixelsPerUnit};
    map.screenHeight = float(Screen::height());
    return map;
}

void Camera::SetMain(bool main) {
    if (main == m_main) return;
    m_main = main;
    TreeVersion::Bump(); // the main camera may be another one now
}

// Kept while the tree stands: activation, enabling, destroy requests and SetMain all move
// TreeVersion, and while it stands the camera found is alive. Cameras are few: when one
// alone qualifies, it is the answer without a walk over the scenes' objects.
Camera* Camera::main() {
    struct Found {
        const Engine* engine = nullptr;
        std::uint64_t version = 0;
        Camera* camera = nullptr;
    };
    static Found s_found;
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    if (s_found.engine == engine && s_found.version == TreeVersion::current()) return s_found.camera;
    auto qualifies = [](const Camera* cam) {
        return cam->m_main && cam->enabled() && !cam->IsBeingDestroyed() && cam->gameObject() &&
               cam->gameObject()->activeInHierarchy();
    };
    Camera* found = nullptr;
    const std::vector<Camera*>& cameras = Cameras();
    const auto count = std::count_if(cameras.begin(), cameras.end(), qualifies);
    if (count == 1) {
        Camera* only = *std::find_if(cameras.begin(), cameras.end(), qualifies);
        if (engine->HoldsScene(only->gameObject()->scene())) found = only;
    } else if (count > 1) {
        // The first in scene order.
        engine->FindObject([&](GameObject* o) {
            for (auto& c : o->components()) {
                auto* cam = GameObject::As<Camera>(c.get());
                if (cam && qualifies(cam)) {
                    found = cam;
                    return true;
                }
            }
            return false;
        });
    }
    s_found = {engine, TreeVersion::current(), found};
    return found;
}

void Camera::Load(const nlohmann::json& data) {
    m_orthographicSize = std::max(1e-4f, json::Get(data, "orthographicSize", m_orthographicSize));
    m_depth = json::Get(data, "depth", m_depth);
    const std::string clear = json::Get<std::string>(data, "clearFlags", "");
    if (clear == "SolidColor") m_clearFlags = CameraClearFlags::SolidColor;
    if (clear == "Nothing") m_clearFlags = CameraClearFlags::Nothing;
    m_backgroundColor = json::Get(data, "backgroundColor", m_backgroundColor);
    // The mask is a bit field, or the list of layers seen.
    if (auto mask = data.find("cullingMask"); mask != data.end()) {
        if (mask->is_number_integer()) {
            // Read as signed and cut to 32 bits, so -1 means all layers.
            m_cullingMask = std::uint32_t(mask->get<std::int64_t>());
        } else if (mask->is_array()) {
            // A list replaces the old mask: [0, 3] gives 9. Entries that are not integers in 0..31
            // are skipped.
            m_cullingMask = 0;
            for (auto& layer : *mask) {
                if (layer.is_number_integer() && layer.get<int>() >= 0 && layer.get<int>() < 32)
                    m_cullingMask |= 1u << layer.get<int>();
            }
        }
    }
    if (auto r = data.find("rect"); r != data.end() && r->is_array())
        m_rect = {json::Num(*r, 0, 0), json::Num(*r, 1, 0), json::Num(*r, 2, 1), json::Num(*r, 3, 1)};
    m_near = json::Get(data, "nearClipPlane", m_near);
    m_far = json::Get(data, "farClipPlane", m_far);
    m_main = json::Get(data, "main", m_main);
}

} // namespace eng
