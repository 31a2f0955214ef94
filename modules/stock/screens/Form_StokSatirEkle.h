#pragma once
// The line-entry dialog "SATIR EKLE": one stock, expense or income line of a document entered or
// edited outside the document's own grid. The caller writes the line into the editors, calls
// Execute and, when it returns true, reads the editors back; the dialog writes nothing to the
// database. It resolves the typed code (a barcode or the firm's code becomes the stock code),
// proposes the unit price without VAT in the document's money, recomputes the amounts after every
// change and, on confirming, checks the line against the stock's limits and balance.
#include "core/db/KitaplikFinans.h"
#include "core/db/KitaplikStok.h"
#include "modules/documents/FaturaTurleri.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDialog>
#include <array>
#include <utility>
#include <vector>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class TStok_SatirEkle_Sanal : public QDialog {
    Q_OBJECT
public:
    explicit TStok_SatirEkle_Sanal(QWidget* parent = nullptr);

    // True only when the dialog was shown and closed with OK. CariKodu is empty for production
    // slips; FaturaTipi non-zero makes the line exempt from VAT.
    bool Execute(Currency DovizKuru, FaturaTurleri::TStokBelgeTuru BelgeTuru, TDateTime BelgeTarihi,
                 bool yeni, bool TutarGerekli, int OrjinalDoviz, int DovizCinsi, const QString& CariKodu,
                 bool FormuGoster, int FaturaTipi, int fKayitTipi);
    // Eight discount rates every new line takes, in place of the account's, while any is above 0.
    void IskOranlariAl(const std::array<Currency, 8>& Oranlar);
    // Recomputes the line after the editor of that name changed.
    void AlanlariHesapla(const QString& AlanAdi);
    // Leaving the code editor: the typed code resolved and the price proposed; an expense or income
    // line reads its account (an unknown code opens the account picker).
    void aStokKoduExit();
    // Leaving the warehouse: a known code is shown as stored with its name, an unknown one opens
    // the warehouse picker, an empty one clears the name.
    void aDepoListesiExit();
    // Leaving the withholding code: an unknown code opens the withholding group picker; a known one
    // makes the withholding VAT ÷ divisor × multiplier (when there is VAT); an empty one makes it 0.
    void aKdvTevkifatExit();
    // Leaving an import (Ihracat false) or export file field: a known number is shown as stored and
    // empties the other field, an unknown one opens the file picker of its kind.
    void DosyaExit(bool Ihracat);
    // The withholding of a VAT amount by the code in aKdvTevkifat: 0 for no code; Onceki (the
    // amount shown) for an unknown code or no VAT.
    Currency TevkifatTutari(Currency KdvTutari, Currency Onceki);
    // The record of the withholding code last read.
    Kitaplik::TGrupKaydi KDVTevkifatKaydi;
    // While set, edits recompute nothing (callers set it while they fill the editors).
    bool Hesaplaniyor = false;

    const Kitaplik::TStokKaydi& Stok() const { return fStok; }

    // ---- the line's editors
    QLineEdit* aStokKodu;
    QLabel* aStokAdi;
    QLineEdit* aEkAciklama;
    QLineEdit* aMiktar;
    QLabel* aBirim;
    QLineEdit* aFiyat;
    QLineEdit* aToplam;
    std::array<QLineEdit*, 8> aIskOran; // aIskOran, aIskOran2 .. aIskOran8
    QLineEdit* aISKtutar;
    QLineEdit* aAraToplam;
    QLineEdit *aOTVoran, *aOTVtutar;
    QLineEdit *aKdvTevkifat, *aKdvTevkifatTutari;
    QLineEdit *aStopajOran, *aStopajTutar;
    QLineEdit* aOzelIslemV;
    QLineEdit *aKDVoran, *aKDVTutar;
    QLineEdit* aGToplam;
    QLineEdit* aDepoListesi;
    QLabel* aDepoAdi;
    QPlainTextEdit* aGenisAciklama_GY;
    QLineEdit *aIthalatDosya, *aIhracatDosya;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Tamam();
    bool SatirKontrolEt();
    bool IskontoOraniGecerli(QLineEdit* e);
    void SonFiyatlariAc();
    void KdvHaricYap();
    void EditorleriTemizle();
    void VergiGruplariniAyarla();
    void AyarGorunurlukleri();
    void GelirGiderKoduCoz(const QString& Kod);

    FaturaTurleri::TStokBelgeTuru fBelgeTuru = FaturaTurleri::sbtSatisFaturasi;
    TDateTime fBelgeTarihi;
    int fOrjinalDoviz = 0, fDovizCinsi = 0;
    Currency fDovizKuru;
    QString fCariKodu;
    bool fKdvdenMuaf = false;
    Kitaplik::TStokKaydi fStok;
    QString fOncekiStokKodu;
    std::array<Currency, 8> fIskOranToplu{};
    QWidget* fFiyatGrubu;
    QFormLayout* fKodAlanlari;
    QLabel *fGenisAciklamaBasligi, *fKodBasligi;
    std::vector<QWidget*> fOtvGrubu, fStopajGrubu, fOzelIletisimGrubu, fTevkifatGrubu;
    std::vector<std::pair<QLabel*, QString>> fParaBasliklari; // captions that end in the currency
};

TStok_SatirEkle_Sanal* Stok_SatirEkle_SanalOrnegi();
