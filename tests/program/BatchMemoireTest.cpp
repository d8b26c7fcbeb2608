// A batch run keeps to constant memory whatever the program's length: the
// heap at its peak during a 100,000-line run, with its trajectory, is that of
// a 10,000-line one. Every allocation of this test program is counted.
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

#include "DossierTemporaire.h"
#include "session/batch/ChargerRobotBatch.h"
#include "session/batch/ExecutionConsole.h"
#include "session/program/FichierProgramme.h"

namespace {

std::atomic<std::size_t> enCours{0}, pic{0};

void Compter(void* p) {
    const std::size_t total = enCours += malloc_usable_size(p);
    for (std::size_t vu = pic; total > vu && !pic.compare_exchange_weak(vu, total);) {
    }
}

}  // namespace

void* operator new(std::size_t taille) {
    void* p = std::malloc(taille == 0 ? 1 : taille);
    if (!p) throw std::bad_alloc();
    Compter(p);
    return p;
}

void operator delete(void* p) noexcept {
    if (!p) return;
    enCours -= malloc_usable_size(p);
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace tarvel {
namespace {

// Small moves, one step each at speed 1, and a PAUSE (two log lines) every
// ten lines: both runs fill the log past what it keeps.
std::string Programme(int lignes) {
    std::string texte;
    for (int i = 0; i < lignes; ++i) {
        if (i % 10 == 5)
            texte += "PAUSE\r\n";
        else
            texte += i % 2 ? "MOVEJ(2,2,2,2,2,2)\r\n" : "MOVEJ(0,0,0,0,0,0)\r\n";
    }
    return texte;
}

// The run of tarvel-batch on Bras6, its report thrown away; the heap's peak
// above what was in use before, in bytes.
std::size_t PicDuTas(const std::string& programme, const std::string& csv) {
    const std::string donnees = TARVEL_DONNEES;
    std::FILE* rien = std::fopen("/dev/null", "w");
    pic = enCours.load();
    const std::size_t avant = enCours;
    {
        std::string erreur;
        std::optional<LecteurProgramme> lecteur = LecteurProgramme::Ouvrir(programme, erreur);
        EXPECT_TRUE(lecteur) << erreur;
        FichierAtomique trajectoire(csv);
        Etat etat;
        etat.DossierProgramme = donnees;
        etat.VitesseSimulation = 1;
        ExecutionConsole console(
            etat, [&lecteur] { return lecteur->LigneSuivante(); }, {}, &trajectoire, rien);
        EXPECT_TRUE(ChargerRobotBatch(etat, donnees + "/Robot_def/Bras6.dat", "", console, erreur)) << erreur;
        EXPECT_EQ(ExecuterProgramme(etat, console, console), FinExecution::FinDuTexte);
        console.EcrireFin(FinExecution::FinDuTexte);
        EXPECT_EQ(console.TerminerCsv(), "");
    }
    std::fclose(rien);
    return pic - avant;
}

TEST(BatchMemoire, LongProgramRunsInConstantMemory) {
    DossierTemporaire d;
    d.Ecrire("court.v+", Programme(10000));
    d.Ecrire("long.v+", Programme(100000));
    const std::size_t court = PicDuTas(d.Chemin("court.v+"), d.Chemin("court.csv"));
    const std::size_t long_ = PicDuTas(d.Chemin("long.v+"), d.Chemin("long.csv"));
    EXPECT_LE(long_, court + 64 * 1024) << "10,000 lines: " << court << " B, 100,000 lines: " << long_ << " B";
    // The trajectory was written whole all the same.
    const std::string csv = d.Lire("long.csv");
    EXPECT_EQ(csv.rfind("ligne,pas,axe1", 0), 0u);
    EXPECT_EQ(csv.substr(csv.rfind('\n', csv.size() - 2) + 1, 7), "100000,");
}

}  // namespace
}  // namespace tarvel
