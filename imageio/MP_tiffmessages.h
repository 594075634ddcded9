#pragma once
// libtiff writes its warnings and some harmless errors (EXIF tags it has no
// field for: "TIFFFieldWithTag: Internal error, unknown tag ...") straight
// to the terminal, dozens per file. These handlers drop the notices about
// unknown tags, send other warnings to the verbose log (MP_sayVerbose) and
// print each real error once per file on the error output. libtiff is reached through FreeImage, which loads it: the
// handlers are looked up in the running process. False when libtiff is not
// there (nothing to route then).
bool MP_installTiffMessageHandlers();

// A new file begins: its errors print again, each once.
void MP_beginTiffFile();
