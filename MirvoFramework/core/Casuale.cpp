/*
 * Draws weighted indices, numbers and points from the shared generator. Single points come
 * straight from a box or sphere. Where points must keep clear of obstacles or of each other,
 * candidates are drawn and rejected until one fits or the attempts run out, so a crowded space
 * costs time and may yield less than was asked.
 */
#include "MirvoFramework/core/Casuale.h"

#include "Engine/platform/Log.h"
#include "MirvoFramework/core/Liste.h"
#include "MirvoFramework/core/Numeri.h"

namespace MirvoFramework {
namespace {

// Infinity for an empty list, so the first point of a set passes whatever the minimum distance.
float DistanzaDalPiuVicino(Vec3 punto, std::span<const Vec3> altri) {
    float minima = infinity;
    for (const Vec3& altro : altri) minima = std::min(minima, Distance(punto, altro));
    return minima;
}

// Builds the set one point at a time, testing each candidate against those already accepted;
// `estrai` supplies the shape. A distance of exactly `distanzaMinima` is accepted.
std::vector<Vec3> GeneraPosizioniCasuali(int numero, float distanzaMinima, int tentativiMassimi,
                                         const std::function<Vec3()>& estrai) {
    std::vector<Vec3> posizioni;
    while (std::ssize(posizioni) < numero) {
        Vec3 candidato = estrai();
        // The count restarts for each point. The first draw and up to `tentativiMassimi` redraws
        // are tested before the list is returned short.
        for (int tentativi = 1; DistanzaDalPiuVicino(candidato, posizioni) < distanzaMinima;
             ++tentativi) {
            candidato = estrai();
            if (tentativi > tentativiMassimi) {
                Log::Info("RANDOM: spazio esaurito. Ritorno un array più piccolo!");
                return posizioni;
            }
        }
        posizioni.push_back(candidato);
    }
    return posizioni;
}

}  // namespace

// Walks the running total of the weights until it passes a draw. {50, 30, 20} becomes {0.5, 0.3,
// 0.2}; a draw of 0.6 is not below 0.5 but is below 0.8, giving index 1. The caller's weights are
// changed, so a later call finds them already scaled.
int IndiceCasuale(int numeroValori, std::span<float> percentuali) {
    if (percentuali.empty() || numeroValori != std::ssize(percentuali)) {
        Log::Error("VALORE CASUALE: imposta tanti valori quante percentuali!");
        return 0;
    }
    if (percentuali.front() > 1) {
        for (float& peso : percentuali) peso *= 0.01f;
    }
    const float somma = Somma(percentuali);
    // Also settles lists whose first weight hides that they are percentages: {0, 60, 40} sums to
    // 100 and becomes {0, 0.6, 0.4}. A zero sum is left alone to avoid dividing by it.
    if (somma != 0 && !IsUgualeApprossivamente(somma, 1, 0.01f)) {
        for (float& peso : percentuali) peso /= somma;
    }

    const float estratto = Random().Value();
    float limite = 0;
    for (int i = 0; i < numeroValori; ++i) {
        limite += percentuali[i];
        if (estratto < limite) return i;
    }
    // Reached when the total never passes the draw, as when all weights are zero.
    return 0;
}

// A curve that stays low crowds results near `minimo`: from 10 to 20, a curve value of 0.25 gives
// 12.5.
float RandomCurva(float minimo, float massimo, const Curve& curvaDistribuzione) {
    return Mix(minimo, massimo, curvaDistribuzione.Evaluate(Random().Value()));
}

// Redraws until the number differs. The fallback is not compared with `numeroDaEscludere`, so the
// two can be equal.
int RandomEscludiNumero(int minimo, int massimo, int numeroDaEscludere, int tentativiMassimi) {
    for (int i = 0; i < tentativiMassimi; ++i) {
        const int numero = Random().Range(minimo, massimo);
        if (numero != numeroDaEscludere) return numero;
    }
    return minimo;
}

Vec3 RandomInsideBox(float xMinima, float xMassima, float yMinima, float yMassima, float zMinima,
                     float zMassima) {
    return Box(xMinima, xMassima, yMinima, yMassima, zMinima, zMassima).Random();
}
Vec3 RandomInsideBox(Vec3 verticeUno, Vec3 verticeDue) {
    return Box(verticeUno, verticeDue).Random();
}
Vec3 RandomInsideSphere(const Sfera& sfera) {
    return RandomInsideSphere(sfera.origineSfera, sfera.raggioSfera);
}
Vec3 RandomInsideSphere(Vec3 origineSfera, float raggioSfera) {
    return origineSfera + Random().InsideSphere() * raggioSfera;
}
Vec3 RandomOnSphere(const Sfera& sfera) {
    return RandomOnSphere(sfera.origineSfera, sfera.raggioSfera);
}
Vec3 RandomOnSphere(Vec3 origineSfera, float raggioSfera) {
    return origineSfera + Random().OnSphere() * raggioSfera;
}

// Unlike the spaced sets, a point at exactly `raggio` is rejected. Zero on failure may lie outside
// the box, and the result alone does not tell it from a real point.
Vec3 RandomInsideBox(std::span<const Vec3> posizioniDaNonIntersecare, float raggio, const Box& box,
                     int tentativiMassimi) {
    for (int i = 0; i < tentativiMassimi; ++i) {
        const Vec3 candidato = box.Random();
        if (DistanzaDalPiuVicino(candidato, posizioniDaNonIntersecare) > raggio) return candidato;
    }
    Log::Warning("RANDOM INSIDE BOX: non trovo punti che non intersechino gli ostacoli");
    return {};
}
Vec3 RandomInsideBox(Vec3 posizioneDaNonIntersecare, float raggio, const Box& box,
                     int tentativiMassimi) {
    // The one-element span views the parameter, which lives until the call returns.
    return RandomInsideBox(std::span(&posizioneDaNonIntersecare, 1), raggio, box, tentativiMassimi);
}

std::vector<Vec3> RandomInsideBox(int numeroPosizioni, float distanzaMinima, const Box& box,
                                  int tentativiMassimi) {
    return GeneraPosizioniCasuali(numeroPosizioni, distanzaMinima, tentativiMassimi,
                                  [&] { return box.Random(); });
}
std::vector<Vec3> RandomInsideSphere(int numeroPosizioni, float distanzaMinima, const Sfera& sfera,
                                     int tentativiMassimi) {
    return GeneraPosizioniCasuali(numeroPosizioni, distanzaMinima, tentativiMassimi,
                                  [&] { return RandomInsideSphere(sfera); });
}
std::vector<Vec3> RandomOnSphere(int numeroPosizioni, float distanzaMinima, const Sfera& sfera,
                                 int tentativiMassimi) {
    return GeneraPosizioniCasuali(numeroPosizioni, distanzaMinima, tentativiMassimi,
                                  [&] { return RandomOnSphere(sfera); });
}

}  // namespace MirvoFramework
