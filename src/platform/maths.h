#pragma once
// Small maths helpers in 32-bit floats; t is never clamped, callers overshoot on purpose.
float SmoothLerp(float a, float b, float t);
float SmoothLerpIn(float a, float b, float t);
float SmoothLerpOut(float a, float b, float t);
// Touching edges count as overlap.
int RectsOverlap(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2);
// Degrees, computed in double.
double SinDeg(double degrees);
double CosDeg(double degrees);
int FloatsEqual(float a, float b, float epsilon);
