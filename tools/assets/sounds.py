"""Synthesised sound effects, written as 44100 Hz 16-bit mono WAV.

Every clip starts from silence through a short attack and ends in an exact fade to
zero, so no clip clicks at its start or end. Noise comes from fixed seeds, so the
files are the same on every run."""

import wave

import numpy as np

RATE = 44100


def _t(dur):
    return np.arange(int(round(dur * RATE)), dtype=np.float64) / RATE


def _osc(freq, dur, partials=((1, 1.0),)):
    """Additive oscillator; `freq` is a number or an array (Hz per sample)."""
    n = len(_t(dur))
    f = np.broadcast_to(np.asarray(freq, np.float64), (n,))
    phase = 2 * np.pi * np.cumsum(f) / RATE
    out = np.zeros(n)
    for mult, amp in partials:
        out += amp * np.sin(phase * mult)
    return out


def _env(dur, attack=0.004, decay=0.2, hold=0.0):
    """Fast rise, optional hold, exponential fall."""
    t = _t(dur)
    rise = np.clip(t / attack, 0, 1)
    rise = 0.5 - 0.5 * np.cos(np.pi * rise)
    fall = np.where(t < attack + hold, 1.0, np.exp(-(t - attack - hold) / decay))
    return rise * fall


def _fade_out(x, dur=0.012):
    n = min(len(x), int(dur * RATE))
    x = x.copy()
    x[-n:] *= 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, n))
    x[-1] = 0.0
    return x


def _noise(dur, seed):
    return np.random.RandomState(seed).uniform(-1, 1, len(_t(dur)))


def _band(x, lo, hi):
    """Band-pass through the spectrum with soft (raised-cosine) edges."""
    spectrum = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1 / RATE)

    def edge(f0):
        return np.clip((f - f0 * 0.7) / (f0 * 0.6), 0, 1)

    gain = edge(lo) * (1 - edge(hi)) if hi else edge(lo)
    return np.fft.irfft(spectrum * gain, len(x))


def _place(out, clip, at):
    """Mixes `clip` into `out` at `at` seconds; the clip's tail is faded so that a
    clip cut short does not click."""
    clip = _fade_out(clip, 0.01)
    i = int(round(at * RATE))
    j = min(len(out), i + len(clip))
    out[i:j] += clip[: j - i]


def _normalise(x, peak):
    m = np.max(np.abs(x))
    return x * (peak / m) if m > 0 else x


def _pluck(freq, dur, decay, bright=0.35):
    """A bell-like pluck with a slight downward pitch blip at the onset."""
    t = _t(dur)
    f = freq * (1 + 0.015 * np.exp(-t / 0.02))
    tone = _osc(f, dur, ((1, 1.0), (2, bright), (3, bright * 0.3), (4.2, bright * 0.12)))
    # higher partials fade faster than the fundamental
    tone = tone * _env(dur, 0.003, decay) + _osc(f * 2, dur) * bright * 0.5 * _env(dur, 0.002, decay * 0.3)
    return _fade_out(tone, 0.03)


def shoot():
    """A block landing: a soft low thud with a woody knock."""
    d = 0.2
    t = _t(d)
    body = _osc(65 + 140 * np.exp(-t / 0.025), d) * _env(d, 0.002, 0.07)
    knock = _osc(540, d, ((1, 1), (2.7, 0.3))) * _env(d, 0.001, 0.018) * 0.35
    dust = _band(_noise(d, 1), 300, 2500) * _env(d, 0.001, 0.02) * 0.5
    return _normalise(_fade_out(body + knock + dust), 0.85)


COMBO_NOTES = [523.25, 587.33, 659.25, 783.99, 880.00, 1046.50, 1174.66, 1318.51]


def combo(i):
    """Merge chime number i (0..7): rising steps of a major pentatonic scale."""
    d = 0.5
    f = COMBO_NOTES[i]
    tone = _pluck(f, d, 0.16 + 0.01 * i)
    fifth = _pluck(f * 1.5, d, 0.1) * (0.15 + 0.03 * i)
    pop = _band(_noise(d, 10 + i), 1500, 6000) * _env(d, 0.001, 0.008) * 0.25
    return _normalise(_fade_out(tone + fifth + pop), 0.8)


def get_coin():
    d = 0.45
    out = np.zeros(len(_t(d)))
    square = ((1, 1.0), (3, 0.28), (5, 0.1), (7, 0.04))
    a = _osc(987.77, 0.09, square) * _env(0.09, 0.002, 0.2)
    b = _osc(1318.51, 0.36, square) * _env(0.36, 0.002, 0.11)
    _place(out, _fade_out(a, 0.006), 0.0)
    _place(out, b, 0.075)
    return _normalise(_fade_out(out), 0.8)


def best_score():
    """A quick rising arpeggio."""
    d = 1.0
    out = np.zeros(len(_t(d)))
    for k, f in enumerate((523.25, 659.25, 783.99, 1046.50, 1318.51)):
        _place(out, _pluck(f, 0.6, 0.22, 0.3), k * 0.075)
    _place(out, _pluck(2093.0, 0.6, 0.25, 0.2) * 0.3, 0.38)
    return _normalise(_fade_out(out, 0.05), 0.8)


def celebration():
    """A short fanfare: arpeggio into a held major chord with shimmer."""
    d = 2.4
    out = np.zeros(len(_t(d)))
    for k, f in enumerate((392.00, 523.25, 659.25, 783.99)):
        _place(out, _pluck(f, 0.7, 0.25, 0.4) * 0.8, k * 0.09)
    t = _t(2.0)
    vib = 1 + 0.004 * np.sin(2 * np.pi * 5.5 * t)
    chord = np.zeros(len(t))
    for f, a in ((523.25, 1.0), (659.25, 0.8), (783.99, 0.75), (1046.50, 0.5)):
        chord += a * _osc(f * vib, 2.0, ((1, 1.0), (2, 0.3), (3, 0.12), (4, 0.06)))
    swell = np.clip(t / 0.08, 0, 1) * np.exp(-np.maximum(t - 0.5, 0) / 0.55)
    _place(out, chord * swell * 0.35, 0.36)
    rng = np.random.RandomState(3)
    for k in range(14):
        f = 2093.0 * 2 ** (rng.randint(0, 8) / 6.0)
        _place(out, _pluck(f, 0.3, 0.06, 0.1) * 0.12, 0.4 + k * 0.09 + rng.uniform(0, 0.04))
    return _normalise(_fade_out(out, 0.08), 0.8)


def game_item_use():
    """A whoosh rising into a magic chime."""
    d = 0.75
    t = _t(d)
    n = _noise(d, 5)
    # sweep by crossfading three bands as the whoosh rises
    bands = [_band(n, lo, hi) for lo, hi in ((300, 900), (900, 2500), (2500, 7000))]
    x = np.clip(t / 0.35, 0, 1)
    w = [np.clip(1 - 2 * x, 0, 1), 1 - np.abs(2 * x - 1), np.clip(2 * x - 1, 0, 1)]
    whoosh = sum(b * g for b, g in zip(bands, w)) * np.sin(np.pi * np.clip(t / 0.4, 0, 1)) ** 2
    out = whoosh * 0.8
    _place(out, _pluck(1318.51, 0.4, 0.12, 0.3) * 0.45, 0.26)
    _place(out, _pluck(1975.53, 0.4, 0.12, 0.2) * 0.35, 0.31)
    return _normalise(_fade_out(out, 0.04), 0.75)


def touch_began():
    d = 0.05
    t = _t(d)
    tick = _osc(1500 - 400 * (t / d), d, ((1, 1), (2, 0.2))) * _env(d, 0.001, 0.009)
    return _normalise(_fade_out(tick, 0.008), 0.45)


def touch_ended():
    d = 0.07
    t = _t(d)
    pop = _osc(950 * np.exp(-t / 0.05), d, ((1, 1), (2, 0.15))) * _env(d, 0.0015, 0.016)
    return _normalise(_fade_out(pop, 0.01), 0.5)


def clips():
    """(resource path without extension, samples)."""
    out = [
        ("GameScene/GS_Shoot", shoot()),
        ("GameScene/GS_GetCoin", get_coin()),
        ("GameScene/GS_BestScore", best_score()),
        ("GameScene/GS_Celebration", celebration()),
        ("GameScene/GS_GameItemUse", game_item_use()),
    ]
    for i in range(8):
        out.append(("GameScene/GS_Combo_%02d" % (i + 1), combo(i)))
    out.append(("Global/G_TouchBegan", touch_began()))
    out.append(("Global/G_TouchEnded", touch_ended()))
    return out


def write_wav(path, x):
    pcm = np.clip(np.round(x * 32767), -32768, 32767).astype("<i2")
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def write_all(folder):
    for name, x in clips():
        write_wav(folder / (name + ".wav"), x)
