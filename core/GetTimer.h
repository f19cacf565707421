#pragma once

// The framework's millisecond clock (the platform's; it may wrap).
int GetTimer();
