#pragma once

// Opening a scenario frees the whole open one and builds the next at once.
// The C library would hand the freed top of the heap back to the system at
// every Open and then fault it in again page by page, which costs more than
// reading the file. Start-up calls this once to keep freed heap for reuse,
// up to a bound far above any scenario's size.
void KeepFreedHeapForReuse();
