#pragma once
// What the document engine and the screens ask of the screens above them: the other screens
// (statements, the stock list and labels, the new-record command, the default ledger choice), the
// journal voucher window, a record's stored files and the e-document look-up through the firm's
// integrator, and the identity number of the member card being printed.
#include "modules/documents/BelgeEkranlariArayuzu.h"

#include <functional>

class TAna;

class TAnaBelgeEkranlari final : public OrtakIslemler::TBelgeEkranlariArayuzu {
public:
    explicit TAnaBelgeEkranlari(TAna& Ana) : fAna(Ana) {}

    // After a save with "save and new" on: the active screen's new-record command.
    void YeniKayitKomutu() override;
    void AjandaEkraniYenile() override;
    // New documents and vouchers start with the user's own "Entegre" choice.
    int VarsayilanEntegreAyari() override;
    void CariHareketleriAc(const QString& CariKodu) override;
    void CariDetayliHareketleriAc(const QString& CariKodu) override;
    void StokHareketleriAc(const QString& StokKodu, const QString& CariKodu) override;
    // The stock pick list until the stock wing has its quick list.
    bool StokListesindenSec(const QString& Arama, QString& StokKodu) override;
    bool EtiketBasimiAc(int IslemID) override;
    QString UyeKartiTCKimlikNo() override;
    void YevmiyeKaydiGoster(int IslemID) override;
    // The stored files of a record: the file list of its owner.
    void DosyalariAc(int IslemID, int IslemKodu, const QString& BelgeNo, TDateTime Tarih) override;
    // The e-invoice user query through the firm's integrator (the documents wing's).
    bool EFaturaMukellefiSorgula(const QString& VergiNo, EntegratorBaglantisi::TBasitSonuc& Sonuc) override;

    // "E-Fatura Mükellefi Sorgulama": the number asked for (tests replace the box; unset: an input
    // box; false when cancelled), then put to the firm's integrator.
    void EFaturaKullaniciSorgula();
    std::function<bool(QString& VergiNo)> MukellefNoSor;

private:
    TAna& fAna;
};
