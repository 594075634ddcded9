"""Writes the hand-made sample pictures of this folder: small, valid files of
the formats FreeImage reads but cannot write (SGI, IFF/LBM, PICT, DDS, MNG,
XBM, KOALA) and WBMP, each a 16 x 12 texture unless its comment says
otherwise. Usage: python3 make_samples.py <folder>"""
import struct, zlib, sys, os

out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
W, H = 16, 12

def px(x, y, c):
    return (x * 37 + y * 11 + c * 71) & 0xff

def save(name, data):
    open(os.path.join(out, name), 'wb').write(data)

# SGI, verbatim and run-length, three channels
def sgi(rle):
    head = struct.pack('>HBBHHHHii', 474, 1 if rle else 0, 1, 3, W, H, 3, 0, 255)
    head += b'\0' * 4 + b'sample'.ljust(80, b'\0') + struct.pack('>i', 0)
    head = head.ljust(512, b'\0')
    rows = [[bytes(px(x, y, c) for x in range(W)) for y in range(H)] for c in range(3)]
    if not rle:
        return head + b''.join(b''.join(r) for r in rows)
    packed = []
    for c in range(3):
        for y in range(H):
            r = rows[c][y]
            packed.append(bytes([0x80 | len(r)]) + r + b'\0')
    table = 512 + H * 3 * 8
    starts, lengths, at = [], [], table
    for p in packed:
        starts.append(at); lengths.append(len(p)); at += len(p)
    return head + struct.pack('>%di' % len(starts), *starts) + struct.pack('>%di' % len(lengths), *lengths) + b''.join(packed)

def chunk(tag, body):
    data = tag + struct.pack('>I', len(body)) + body
    return data + (b'\0' if len(body) % 2 else b'')

# IFF ILBM of 8 bit planes with a palette, uncompressed and ByteRun1
def ilbm(compress):
    planes = 8
    rowbytes = ((W + 15) // 16) * 2
    bmhd = struct.pack('>HHhhBBBBHBBhh', W, H, 0, 0, planes, 0, 1 if compress else 0, 0, 0, 10, 11, W, H)
    cmap = bytes(v for i in range(256) for v in (i, 255 - i, (i * 3) & 255))
    body = b''
    for y in range(H):
        for p in range(planes):
            bits = bytearray(rowbytes)
            for x in range(W):
                if (px(x, y, 0) >> p) & 1:
                    bits[x // 8] |= 0x80 >> (x % 8)
            body += (bytes([rowbytes - 1]) + bytes(bits)) if compress else bytes(bits)
    form = b'ILBM' + chunk(b'BMHD', bmhd) + chunk(b'CMAP', cmap) + chunk(b'BODY', body)
    return b'FORM' + struct.pack('>I', len(form)) + form

def rect(t, l, b, r):
    return struct.pack('>hhhh', t, l, b, r)

# A PICT file around its opcodes: the 512-byte file header, the picture's
# size and frame; version 2 opcodes end on an even offset and with OpEndPic.
def pict_file(ops, w, version2=True):
    if version2:
        if len(ops) % 2:
            ops += b'\0'
        ops += struct.pack('>H', 0x00FF)
    body = rect(0, 0, H, w) + ops
    return b'\0' * 512 + struct.pack('>H', (len(body) + 2) & 0xffff) + body

# Version 2 opening: version, header (-2: extended, 72 dpi), the given
# opcodes and the clip region.
def pict_v2_opening(more=b''):
    ops = struct.pack('>HH', 0x0011, 0x02FF)
    ops += struct.pack('>H', 0x0C00) + struct.pack('>hHii', -2, 0, 0x00480000, 0x00480000) + rect(0, 0, H, W) + b'\0' * 4
    return ops + more + struct.pack('>HH', 0x0001, 10) + rect(0, 0, H, W)

# PICT version 2: an 8-bit PackBitsRect with its colour table
def pict():
    ops = pict_v2_opening(struct.pack('>H', 0x001E)) # with DefHilite
    ops += struct.pack('>H', 0x0098)
    ops += struct.pack('>H', 0x8000 | W) + rect(0, 0, H, W)
    ops += struct.pack('>hhiiihhhhiii', 0, 0, 0, 0x00480000, 0x00480000, 0, 8, 1, 8, 0, 0, 0)
    ops += struct.pack('>iHH', 0, 0, 255) + b''.join(struct.pack('>HHHH', i, i * 257, (255 - i) * 257, ((i * 5) & 255) * 257) for i in range(256))
    ops += rect(0, 0, H, W) + rect(0, 0, H, W) + struct.pack('>H', 0)
    for y in range(H):
        row = bytes([W - 1]) + bytes(px(x, y, 0) for x in range(W))
        ops += bytes([len(row)]) + row
    return pict_file(ops, W)

# PICT version 2: a 32-bit DirectBitsRect, rows packed component by component
def pict_direct():
    ops = pict_v2_opening()
    ops += struct.pack('>HHH', 0x00A1, 100, 4) + b'note'
    ops += struct.pack('>H', 0x009A) + struct.pack('>I', 0xFF)
    ops += struct.pack('>H', 0x8000 | (W * 4)) + rect(0, 0, H, W)
    ops += struct.pack('>hhiiihhhhiii', 0, 4, 0, 0x00480000, 0x00480000, 16, 32, 3, 8, 0, 0, 0)
    ops += rect(0, 0, H, W) + rect(0, 0, H, W) + struct.pack('>H', 0)
    for y in range(H):
        planes = b''.join(bytes(px(x, y, c) for x in range(W)) for c in range(3))
        row = bytes([len(planes) - 1]) + planes
        ops += bytes([len(row)]) + row
    return pict_file(ops, W)

# PICT version 1: one-byte opcodes, a 1-bit PackBitsRect 64 pixels wide
def pict_v1():
    w, rowbytes = 64, 8
    ops = b'\x11\x01' + b'\x01' + struct.pack('>H', 10) + rect(0, 0, H, w)
    ops += b'\xa0\x00\x82'
    ops += b'\x98' + struct.pack('>H', rowbytes) + rect(0, 0, H, w) + rect(0, 0, H, w) + rect(0, 0, H, w) + struct.pack('>H', 0)
    for y in range(H):
        row = bytes([rowbytes - 1]) + bytes(px(x, y, 0) for x in range(rowbytes))
        ops += bytes([len(row)]) + row
    return pict_file(ops + b'\xff', w, version2=False)

# DDS: uncompressed 32-bit and DXT1
def dds(dxt1):
    flags = 0x1 | 0x2 | 0x4 | 0x1000 | (0x80000 if dxt1 else 0x8)
    pitch = ((W + 3) // 4) * ((H + 3) // 4) * 8 if dxt1 else W * 4
    if dxt1:
        pf = struct.pack('<II4sIIIII', 32, 0x4, b'DXT1', 0, 0, 0, 0, 0)
    else:
        pf = struct.pack('<IIIIIIII', 32, 0x41, 0, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000)
    desc = struct.pack('<IIIIIII', 124, flags, H, W, pitch, 0, 0) + b'\0' * 44 + pf + struct.pack('<IIIII', 0x1000, 0, 0, 0, 0)
    if dxt1:
        data = b''.join(struct.pack('<HHI', 0xf800 - i, 0x001f + i, 0x1b1b1b1b * (1 + i % 3) & 0xffffffff) for i in range(((W + 3) // 4) * ((H + 3) // 4)))
    else:
        data = bytes(v for y in range(H) for x in range(W) for v in (px(x, y, 2), px(x, y, 1), px(x, y, 0), 255))
    return b'DDS ' + desc + data

def png_chunk(tag, body):
    return struct.pack('>I', len(body)) + tag + body + struct.pack('>I', zlib.crc32(tag + body) & 0xffffffff)

# MNG holding one PNG picture
def mng():
    mhdr = struct.pack('>IIIIIII', W, H, 1, 1, 1, 0, 1)
    ihdr = struct.pack('>IIBBBBB', W, H, 8, 2, 0, 0, 0)
    raw = b''.join(b'\0' + bytes(v for x in range(W) for v in (px(x, y, 0), px(x, y, 1), px(x, y, 2))) for y in range(H))
    return (b'\x8aMNG\r\n\x1a\n' + png_chunk(b'MHDR', mhdr) + png_chunk(b'IHDR', ihdr) +
            png_chunk(b'IDAT', zlib.compress(raw)) + png_chunk(b'IEND', b'') + png_chunk(b'MEND', b''))

def xbm():
    rowbytes = (W + 7) // 8
    bits = []
    for y in range(H):
        for b in range(rowbytes):
            v = 0
            for k in range(8):
                x = b * 8 + k
                if x < W and px(x, y, 0) & 1:
                    v |= 1 << k
            bits.append('0x%02x' % v)
    return ('#define sample_width %d\n#define sample_height %d\nstatic char sample_bits[] = {\n   %s};\n'
            % (W, H, ', '.join(bits))).encode()

def koala():
    data = b'\x00\x60' + bytes((i * 13) & 255 for i in range(8000)) + bytes((i * 7) & 255 for i in range(1000)) + bytes(i & 15 for i in range(1000)) + b'\x06'
    return data

def wbmp():
    rowbytes = (W + 7) // 8
    return b'\0\0' + bytes([W, H]) + bytes(px(x, y, 0) for y in range(H) for x in range(rowbytes))

save('sample.sgi', sgi(False))
save('sample-rle.sgi', sgi(True))
save('sample.iff', ilbm(False))
save('sample-rle.lbm', ilbm(True))
save('sample.pct', pict())
save('sample-direct.pct', pict_direct())
save('sample-v1.pct', pict_v1())
save('sample.dds', dds(False))
save('sample-dxt1.dds', dds(True))
save('sample.mng', mng())
save('sample.xbm', xbm())
save('sample.koa', koala())
save('sample.wbmp', wbmp())
