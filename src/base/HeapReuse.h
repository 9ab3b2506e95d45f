#pragma once

// Opening a scenario frees the whole open one and builds the next at once,
// and saving or an undo step puts the scenario's text together in one large
// buffer. The C library would hand the freed top of the heap back to the
// system at every Open, and take every large buffer fresh from the system
// and give it back when freed; fresh pages are faulted in one by one, which
// costs more than reading or writing the file. Start-up calls this once to
// keep freed heap, large blocks included, for reuse, up to a bound far above
// any scenario's size.
void KeepFreedHeapForReuse();
