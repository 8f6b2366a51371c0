// The selective search's fits, written by tools/fit-weights; do not edit. Made by:
//   discora-fit-weights play --out samples.bin --seed 20261219 --games 400 --threads 1 --depth 4 --solve-empties 14 --random-plies 6,16 --random-per-mille 10
//   discora-fit-weights probcut --out src/brain/probcut_fits.cpp --positions 360 --threads 1 samples.bin
// Per stage (ten empty squares each) and deep depth: the positions fitted, then
// deep score = slope * shallow score + intercept, with the error's spread sigma
// (hundredths of a counter).
// clang-format off
#include "brain/probcut.h"

namespace discora::bits {

const ProbCutTable& ShippedProbCutFits() {
    static const ProbCutTable table = {{
        {{  // 0-9 empties
            {1.0f, 0.0f, 0.0f},
            {1.0f, 0.0f, 0.0f},
            {1.0f, 0.0f, 0.0f},
            {1.0000f, 0.0f, 0.0f},  // depth  3 from 1, 1 positions
            {1.0000f, 0.0f, 0.0f},  // depth  4 from 2, 1 positions
            {1.0000f, 0.0f, 0.0f},  // depth  5 from 3, 1 positions
            {1.0000f, 0.0f, 0.0f},  // depth  6 from 2, 1 positions
            {1.0000f, 0.0f, 0.0f},  // depth  7 from 3, 1 positions
            {1.0000f, 0.0f, 0.0f},  // depth  8 from 4, 1 positions
            {1.0000f, 0.0f, 0.0f},  // depth  9 from 5, 1 positions
            {1.0000f, 0.0f, 0.0f},  // depth 10 from 4, 1 positions
        }},
        {{  // 10-19 empties
            {1.0f, 0.0f, 0.0f},
            {1.0f, 0.0f, 0.0f},
            {1.0f, 0.0f, 0.0f},
            {1.0384f, -85.8f, 553.3f},  // depth  3 from 1, 58 positions
            {1.0506f, -46.7f, 459.6f},  // depth  4 from 2, 58 positions
            {1.0324f, 75.4f, 378.6f},  // depth  5 from 3, 58 positions
            {1.0803f, 95.6f, 580.5f},  // depth  6 from 2, 58 positions
            {1.0919f, 129.2f, 724.7f},  // depth  7 from 3, 58 positions
            {1.0589f, 228.0f, 754.7f},  // depth  8 from 4, 58 positions
            {1.0731f, 21.8f, 639.6f},  // depth  9 from 5, 58 positions
            {1.0817f, 270.6f, 826.3f},  // depth 10 from 4, 58 positions
        }},
        {{  // 20-29 empties
            {1.0f, 0.0f, 0.0f},
            {1.0f, 0.0f, 0.0f},
            {1.0f, 0.0f, 0.0f},
            {0.9950f, -80.4f, 381.3f},  // depth  3 from 1, 59 positions
            {1.0501f, -61.4f, 332.6f},  // depth  4 from 2, 59 positions
            {0.9838f, 32.7f, 346.5f},  // depth  5 from 3, 59 positions
            {1.0660f, -54.4f, 496.4f},  // depth  6 from 2, 59 positions
            {0.9845f, 58.7f, 537.7f},  // depth  7 from 3, 59 positions
            {1.0326f, 54.6f, 462.1f},  // depth  8 from 4, 59 positions
            {1.0305f, 5.3f, 366.5f},  // depth  9 from 5, 59 positions
            {1.0718f, 86.2f, 433.8f},  // depth 10 from 4, 59 positions
        }},
        {{  // 30-39 empties
            {1.0f, 0.0f, 0.0f},
            {1.0f, 0.0f, 0.0f},
            {1.0f, 0.0f, 0.0f},
            {0.9248f, -132.9f, 411.7f},  // depth  3 from 1, 61 positions
            {0.9732f, -34.5f, 312.2f},  // depth  4 from 2, 61 positions
            {1.0451f, 26.8f, 275.3f},  // depth  5 from 3, 61 positions
            {1.0913f, -36.3f, 408.1f},  // depth  6 from 2, 61 positions
            {1.0633f, -31.8f, 362.2f},  // depth  7 from 3, 61 positions
            {1.0796f, -41.1f, 379.7f},  // depth  8 from 4, 61 positions
            {1.0799f, -71.6f, 398.2f},  // depth  9 from 5, 61 positions
            {1.1191f, -32.7f, 407.2f},  // depth 10 from 4, 61 positions
        }},
        {{  // 40-49 empties
            {1.0f, 0.0f, 0.0f},
            {1.0f, 0.0f, 0.0f},
            {1.0f, 0.0f, 0.0f},
            {0.9910f, -36.7f, 275.9f},  // depth  3 from 1, 60 positions
            {1.0275f, -29.2f, 268.8f},  // depth  4 from 2, 60 positions
            {1.0111f, -25.3f, 220.4f},  // depth  5 from 3, 60 positions
            {1.0092f, 35.5f, 354.4f},  // depth  6 from 2, 60 positions
            {0.9762f, 35.0f, 287.9f},  // depth  7 from 3, 60 positions
            {1.0043f, 39.2f, 267.6f},  // depth  8 from 4, 60 positions
            {1.0256f, 67.3f, 274.8f},  // depth  9 from 5, 60 positions
            {1.0152f, 26.7f, 297.1f},  // depth 10 from 4, 60 positions
        }},
        {{  // 50-59 empties
            {1.0f, 0.0f, 0.0f},
            {1.0f, 0.0f, 0.0f},
            {1.0f, 0.0f, 0.0f},
            {0.7210f, 57.6f, 117.4f},  // depth  3 from 1, 67 positions
            {1.0602f, -19.0f, 147.9f},  // depth  4 from 2, 67 positions
            {1.2366f, -60.2f, 134.4f},  // depth  5 from 3, 67 positions
            {1.0874f, -44.7f, 207.2f},  // depth  6 from 2, 67 positions
            {1.2849f, -55.0f, 186.1f},  // depth  7 from 3, 67 positions
            {0.9633f, -23.2f, 143.1f},  // depth  8 from 4, 67 positions
            {1.0957f, 27.1f, 157.8f},  // depth  9 from 5, 67 positions
            {1.0420f, -37.3f, 149.3f},  // depth 10 from 4, 67 positions
        }},
    }};
    return table;
}

}  // namespace discora::bits
