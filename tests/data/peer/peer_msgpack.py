"""An independent MessagePack peer for the save files (Debian's python3-msgpack).

  peer_msgpack.py dump FILE...   prints a JSON list with the value of each file
  peer_msgpack.py write DIR      writes the four record files in wide forms

dump checks that the file is one line of strict Base64 holding exactly one MessagePack
value. write uses forms the game itself never writes: int 16 for small numbers, float 64,
str 16 for short strings, map 16 and array 16 headers.
"""
import base64
import json
import struct
import sys

import msgpack


def dump(paths):
    values = []
    for path in paths:
        with open(path, "rb") as f:
            text = f.read()
        if b"\n" in text or b"\r" in text:
            raise SystemExit(f"{path}: the text has a line break")
        raw = base64.b64decode(text, validate=True)
        # unpackb refuses trailing bytes, so the file is exactly one value.
        values.append(msgpack.unpackb(raw, raw=False, strict_map_key=True))
    print(json.dumps(values))


def wide(value):
    """Encodes a value in the widest-but-one forms."""
    if value is None:
        return b"\xc0"
    if value is True:
        return b"\xc3"
    if value is False:
        return b"\xc2"
    if isinstance(value, int):
        if -32768 <= value <= 32767:
            return b"\xd1" + struct.pack(">h", value)
        return b"\xd3" + struct.pack(">q", value)
    if isinstance(value, float):
        return b"\xcb" + struct.pack(">d", value)
    if isinstance(value, str):
        data = value.encode("utf-8")
        return b"\xda" + struct.pack(">H", len(data)) + data
    if isinstance(value, dict):
        return b"\xde" + struct.pack(">H", len(value)) + b"".join(wide(k) + wide(v) for k, v in value.items())
    if isinstance(value, list):
        return b"\xdc" + struct.pack(">H", len(value)) + b"".join(wide(v) for v in value)
    raise TypeError(value)


STAMP = ["1.0.0", {}]
RECORDS = {
    "AppInfo.bytes": [STAMP, {}, {}, {}, {"Language": "Korean", "DeviceID": "peer-device",
                                          "InstallTime": "20230704 09:08:07"}],
    "UserInfo.bytes": [STAMP, {"IsAgree": True, "IsMuteBGSnd": False},
                       {"NumCoins": 7, "BestScore": 70000, "UserType": 1, "IsAgreeTracking": 5},
                       {"TotalPlayTime": 12.25}, {"Note": "x"}],
    "GameInfo.bytes": [STAMP, {}, {"Score": 300, "RetryTimes": 1}, {"PlayTime": 8.5}, {}, [1.5, 2.0, 0.0]],
    "BoardInfo.bytes": [STAMP, {"IsBuyBoostItemB": True}, {"StartBlockType": 16},
                        {"PosX": 0.0, "PosY": -1.5, "PosZ": 0.0}, {},
                        [[STAMP, {}, {"BlockType": 4, "BlockKinds": 0}, {"PosX": 243.0, "PosY": 58.5, "PosZ": 0.0}, {}],
                         [STAMP, {}, {"BlockType": 1, "BlockKinds": 1}, {"PosX": 126.0, "PosY": 175.5}, {}]],
                        []],
}


def write(directory):
    for name, record in RECORDS.items():
        with open(f"{directory}/{name}", "wb") as f:
            f.write(base64.b64encode(wide(record)))


if __name__ == "__main__":
    if sys.argv[1] == "dump":
        dump(sys.argv[2:])
    elif sys.argv[1] == "write":
        write(sys.argv[2])
    else:
        raise SystemExit("usage: peer_msgpack.py dump FILE... | write DIR")
