#pragma once
// Solving S x = b for a small symmetric matrix S (N x N, N at most 6),
// positive definite once the solver's damping is added, without allocating:
// the least squares steps of the numerical solver need nothing larger.
#include <array>
#include <cmath>

namespace tarvel {

template <int N>
using Symetrique = std::array<std::array<double, N>, N>;

// The factors S = L D L^T of the lower triangle of S (L unit lower
// triangular). pivotMin is the smallest entry of D relative to the largest
// diagonal entry of S: near 0 when S is near singular.
template <int N>
struct Cholesky {
    Symetrique<N> L{};
    std::array<double, N> D{};
    double pivotMin = 0;

    explicit Cholesky(const Symetrique<N>& S) {
        double echelle = 0, plusPetit = INFINITY;
        for (int i = 0; i < N; ++i) {
            echelle = std::fmax(echelle, std::fabs(S[i][i]));
            for (int j = 0; j < i; ++j) {
                double s = S[i][j];
                for (int k = 0; k < j; ++k) s -= L[i][k] * L[j][k] * D[k];
                L[i][j] = D[j] != 0 ? s / D[j] : 0;
            }
            double d = S[i][i];
            for (int k = 0; k < i; ++k) d -= L[i][k] * L[i][k] * D[k];
            D[i] = d;
            L[i][i] = 1;
            plusPetit = std::fmin(plusPetit, d);
        }
        pivotMin = echelle > 0 ? plusPetit / echelle : 0;
    }

    // x with S x = b; a pivot that is not positive gives 0 in its direction.
    std::array<double, N> Resoudre(std::array<double, N> b) const {
        for (int i = 0; i < N; ++i) {
            for (int k = 0; k < i; ++k) b[i] -= L[i][k] * b[k];
        }
        for (int i = 0; i < N; ++i) b[i] = D[i] > 0 ? b[i] / D[i] : 0;
        for (int i = N - 1; i >= 0; --i) {
            for (int k = i + 1; k < N; ++k) b[i] -= L[k][i] * b[k];
        }
        return b;
    }
};

}  // namespace tarvel
