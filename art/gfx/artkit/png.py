"""PNG writing that always gives 8-bit RGBA (colour type 6) and no time stamp.

cairo's own writer drops the alpha channel of opaque images and we want every asset to be RGBA,
so the surface is unpremultiplied and encoded here.
"""
import struct
import zlib

import numpy as np


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def surface_rgba(surface):
    """The pixels of a cairo ARGB32 surface as a (height, width, 4) uint8 array of straight
    (not premultiplied) RGBA."""
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    raw = np.frombuffer(surface.get_data(), dtype=np.uint8).reshape(h, stride)[:, : w * 4]
    # ARGB32 is stored as one native-endian 32-bit word per pixel: B, G, R, A on little endian.
    words = raw.copy().view("<u4").reshape(h, w)
    a = (words >> 24) & 0xFF
    r = (words >> 16) & 0xFF
    g = (words >> 8) & 0xFF
    b = words & 0xFF
    out = np.zeros((h, w, 4), dtype=np.uint8)
    safe_a = np.where(a == 0, 1, a)
    for i, c in enumerate((r, g, b)):
        straight = (c * 255 + safe_a // 2) // safe_a
        out[..., i] = np.where(a == 0, 0, np.minimum(straight, 255))
    out[..., 3] = a
    return out


def encode_rgba(rgba):
    """PNG bytes of a (height, width, 4) uint8 straight-RGBA array."""
    h, w, _ = rgba.shape
    rows = rgba.reshape(h, w * 4).astype(np.int16)
    # Filter "Up" on every row: flat cartoon colours compress far better as row differences.
    above = np.vstack([np.zeros((1, w * 4), dtype=np.int16), rows[:-1]])
    filtered = ((rows - above) & 0xFF).astype(np.uint8)
    lines = np.hstack([np.full((h, 1), 2, dtype=np.uint8), filtered])
    header = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n"
            + _chunk(b"IHDR", header)
            + _chunk(b"IDAT", zlib.compress(lines.tobytes(), 9))
            + _chunk(b"IEND", b""))


def encode_surface(surface):
    return encode_rgba(surface_rgba(surface))
