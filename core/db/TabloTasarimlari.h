#pragma once
// The named grid layouts of TABLOTASARIM in the firm-year database, for one grid (TABLO_ADI) and
// one user. A row is visible to the user when it is his own or shared (KULLANICIKODU Null); of two
// rows with one name his own is the one used. Everything runs in the caller's transaction (started
// when it is not running); the writes end with a commit-retaining where said.
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace TabloTasarimlari {

enum TIsaret { tiVarsayilan, tiSecilen };

class TTabloTasarimlari {
public:
    TTabloTasarimlari(fb::Database& Db, fb::Transaction& Tr, const QString& TabloAdi,
                      const QString& KullaniciKodu);

    // The first visible design marked as the default (or the selected one); empty with none.
    QString IsaretliAd(TIsaret Isaret);
    // Whether the user has a design of his own for the grid (shared ones do not count).
    bool KendiTasarimiVar();
    bool KendiTasarimiVar(const QString& Ad);
    // Clears the mark on the visible rows (YalnizKendisi: on his own only), without a commit.
    void IsaretiKaldir(TIsaret Isaret, bool YalnizKendisi);
    // Marks the rows of the name in the same scope, without a commit.
    void Isaretle(TIsaret Isaret, const QString& Ad, bool YalnizKendisi);
    void Onayla(); // commit-retaining
    // Stores the layout under the name and commits: the user's own row is rewritten; otherwise a row
    // is added, shared when Genel. A shared row of the name is never rewritten: the user gets his own.
    void Kaydet(const QString& Ad, const QString& Tasarim, bool Genel);
    // Deletes the user's own row of the name, or the shared one when he has none, and commits.
    void Sil(const QString& Ad);
    // The layout text of the first visible row of the name; none without one.
    std::optional<QString> Tasarim(const QString& Ad);
    // The visible names in the order stored, each once, and whether it is selected.
    QList<QPair<QString, bool>> Tasarimlar();

private:
    fb::Database& fDb;
    fb::Transaction& fTr;
    QString fTablo, fKullanici;
};

} // namespace TabloTasarimlari
