#pragma once

// The rounding rules the program uses, one function each; the names say how they round.
// Those giving an int give 0 for NaN and hold their result inside the int range.

// Half up: the whole part below the value, plus 1 when the fraction is at least 0.5.
// 12.5 gives 13, 12.49 gives 12, -12.5 gives -12, -12.7 gives -13.
int RoundHalfUp(double value);

// Half away from zero: 2.5 gives 3, -2.5 gives -3 (as std::round). A whole number, kept as a
// double for texts that print it with their own precision.
double RoundHalfAwayFromZero(double value);

// The whole part toward zero: 2.9 gives 2, -2.9 gives -2.
int TruncateTowardZero(double value);
