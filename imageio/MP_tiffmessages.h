#pragma once
// libtiff writes its warnings and some harmless errors (EXIF tags it has no
// field for: "TIFFFieldWithTag: Internal error, unknown tag ...") straight
// to the terminal, dozens per file. These handlers send warnings and those
// errors to the verbose log (MP_sayVerbose); other errors still reach the
// error output. libtiff is reached through FreeImage, which loads it: the
// handlers are looked up in the running process. False when libtiff is not
// there (nothing to route then).
bool MP_installTiffMessageHandlers();
