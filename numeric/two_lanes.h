// Two binary64 values side by side, for the model's loops whose steps are independent: the vector
// extension of g++ and clang, whose +, −, × and ÷ are those IEEE operations on each lane, each
// correctly rounded alike (natively two lanes of one SSE2 instruction; in the WebAssembly module,
// built without its SIMD, two scalar operations), so a value computed in a lane has the bits it
// has computed alone. A double operand stands for itself in both lanes; v[0] and v[1] read them.
#ifndef KARVESTO2INV_NUMERIC_TWO_LANES_H_
#define KARVESTO2INV_NUMERIC_TWO_LANES_H_

namespace karvesto {

using Two = double __attribute__((vector_size(16)));

}  // namespace karvesto

#endif  // KARVESTO2INV_NUMERIC_TWO_LANES_H_
