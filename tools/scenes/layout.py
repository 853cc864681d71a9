"""Helpers that build the object nodes of scene and template files (the format of
src/engine/core/Prefab.h). Every helper returns a plain dict; json.dump writes it."""

import json
from pathlib import Path

UI_LAYER = 5


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    if stretch:
        return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                "anchoredPosition": [0, 0], "size": [0, 0]}
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "size": list(size)}


def ui(name, pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), components=(), children=(), active=True,
       stretch=False, pivot=(0.5, 0.5)):
    node = {"name": name, "layer": UI_LAYER, "rect": rect(pos, size, anchor, pivot, stretch)}
    if not active:
        node["active"] = False
    if components:
        node["components"] = list(components)
    if children:
        node["children"] = list(children)
    return node


def obj(name, pos=(0, 0, 0), scale=None, components=(), children=(), active=True):
    node = {"name": name}
    transform = {}
    if any(pos):
        transform["position"] = list(pos)
    if scale is not None:
        transform["scale"] = list(scale)
    if transform:
        node["transform"] = transform
    if not active:
        node["active"] = False
    if components:
        node["components"] = list(components)
    if children:
        node["children"] = list(children)
    return node


def image(sprite=None, color=None, raycast=False, sliced=False, **extra):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = "Sliced"
    c.update(extra)
    return c


def text(value, size=40, color="#FFFFFF", align="MiddleCenter", bold=True, **extra):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False}
    if bold:
        c["font"] = "NotoSans-Bold"
    c.update(extra)
    return c


def button(**extra):
    c = {"type": "Button", "transition": "ColorTint"}
    c.update(extra)
    return c


def sprite(name, layer="Default", order=0, color=None, **extra):
    c = {"type": "SpriteRenderer", "sprite": name, "sortingLayer": layer, "sortingOrder": order}
    if color:
        c["color"] = color
    c.update(extra)
    return c


def scene_roots(manager_type, ui_children=None, obj_children=None, obj_canvas_children=None,
                clear="#141A33"):
    """The layout skeleton every scene manager finds by name, with the scene's own objects
    placed under the named roots."""
    ui_children = ui_children or {}
    obj_children = obj_children or {}
    roots = ["UIs", "FixUIs", "LeftUIs", "RightUIs", "TopUIs", "BottomUIs", "PopupUIs", "TopmostUIs"]
    canvas = {
        "name": "Canvas", "layer": UI_LAYER, "rect": rect((0, 0), (720, 1280)),
        "components": [
            {"type": "Canvas", "renderMode": "Camera", "camera": "Main Camera"},
            {"type": "CanvasScaler", "scaleMode": "ScaleWithScreenSize", "screenMatchMode": "Expand",
             "referenceResolution": [720, 1280], "referencePixelsPerUnit": 1},
        ],
        "children": [ui(n, stretch=True, children=ui_children.get(n, ())) for n in roots],
    }
    obj_canvas = {
        "name": "ObjCanvas", "layer": UI_LAYER, "rect": rect((0, 0), (720, 1280)),
        "components": [
            {"type": "Canvas", "renderMode": "Camera", "camera": "Main Camera"},
            {"type": "CanvasScaler", "scaleMode": "ScaleWithScreenSize", "screenMatchMode": "Expand",
             "referenceResolution": [720, 1280], "referencePixelsPerUnit": 1},
        ],
        "children": [ui("CanvasObjs", stretch=True, children=obj_canvas_children or ())],
    }
    obj_roots = ["Objs", "FixObjs", "LeftObjs", "RightObjs", "TopObjs", "BottomObjs"]
    return {"objects": [
        {"name": "SceneManager", "components": [{"type": manager_type}]},
        {"name": "UIRoot", "layer": UI_LAYER, "children": [canvas]},
        {"name": "ObjCanvasRoot", "layer": UI_LAYER, "children": [obj_canvas]},
        {"name": "Base"},
        {"name": "ObjRoot", "children": [obj(n, children=obj_children.get(n, ())) for n in obj_roots]},
        {"name": "UI Camera", "layer": UI_LAYER, "transform": {"position": [0, 0, -5]},
         "components": [{"type": "Camera", "orthographicSize": 6.4, "depth": 50, "clearFlags": "Nothing"}]},
        {"name": "Main Camera", "transform": {"position": [0, 0, -5]},
         "components": [{"type": "Camera", "orthographicSize": 6.4, "depth": -50, "main": True,
                         "backgroundColor": clear},
                        {"type": "AudioListener"}]},
    ]}


def write(path, data):
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1) + "\n")


def localized(key):
    return {"type": "CLocalizer", "m_oKey": key}
