"""Just enough PNG reading for the tests: the header and the checked, inflated pixel data."""
import struct
import zlib


class PngError(Exception):
    pass


def read(path):
    """Returns dict(width, height, bit_depth, colour_type, data) where data is the inflated image
    stream (filter byte + row per line). Raises PngError on anything malformed."""
    with open(path, "rb") as f:
        blob = f.read()
    if blob[:8] != b"\x89PNG\r\n\x1a\n":
        raise PngError("not a PNG signature")
    pos, header, idat, ended = 8, None, [], False
    while pos + 8 <= len(blob):
        length, kind = struct.unpack(">I4s", blob[pos:pos + 8])
        body = blob[pos + 4:pos + 8 + length]
        crc = blob[pos + 8 + length:pos + 12 + length]
        if len(body) != length + 4 or len(crc) != 4:
            raise PngError("chunk %r is cut off" % kind)
        if struct.unpack(">I", crc)[0] != zlib.crc32(body) & 0xFFFFFFFF:
            raise PngError("chunk %r has a bad checksum" % kind)
        data = body[4:]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", data)
        elif kind == b"IDAT":
            idat.append(data)
        elif kind == b"IEND":
            ended = True
            break
        pos += 12 + length
    if header is None or not idat or not ended:
        raise PngError("missing IHDR, IDAT or IEND")
    try:
        pixels = zlib.decompress(b"".join(idat))
    except zlib.error as exc:
        raise PngError("pixel data does not inflate: %s" % exc)
    w, h, depth, colour_type = header[:4]
    return {"width": w, "height": h, "bit_depth": depth, "colour_type": colour_type, "data": pixels}


def rgba_rows(png):
    """Unfilters 8-bit RGBA data into a list of bytearrays, one per row (top row first)."""
    w, h, data = png["width"], png["height"], png["data"]
    stride, bpp = w * 4, 4
    rows, prev, pos = [], bytearray(stride), 0
    for _ in range(h):
        kind, line = data[pos], bytearray(data[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = prev[i]
            up_left = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else up_left)
                line[i] = (line[i] + pred) & 0xFF
        rows.append(line)
        prev = line
    return rows
