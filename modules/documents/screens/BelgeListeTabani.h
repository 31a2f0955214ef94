#pragma once
// The base of the document lists: the framework's filtered list with the documents' own rules. The
// document id is the key, cancelled documents are drawn red, the statement is narrowed to the
// columns in use, the special columns are captioned by the firm's settings, the document behind a
// row opens in its own screen, and a command on it follows the right of the screen of its kind.
#include "modules/documents/BelgeListeleri.h"
#include "ui/framework/FiltreliListeFormu.h"
#include "ui/framework/YetkiKontrol.h"

class TBelgeListeFormu : public MurvaExpress::TFiltreliListeFormu {
    Q_OBJECT
public:
    TBelgeListeFormu(const QString& GridAdi, const QString& Baslik, QWidget* parent = nullptr);

    // The declared columns (SutunlariKur) with the special columns captioned.
    void BelgeSutunlari(const std::vector<MurvaExpress::TListeSutunu>& Goster, const QStringList& Diger);
    // Whether the focused document may be changed by the command: the right of the screen that
    // edits the kind, checked when the command runs (the rights message when it is missing).
    static bool BelgeYetkisi(YetkiKontrol::TYetkiTuru Yetki, int IslemKodu);
    // The row's kind, the former kind for a cancelled document.
    int OdakTuru() const;
    // The focused row's document id (ISLEM_ID); 0 without a focused row, a document id column or a
    // value in it.
    int OdakBelgeID() const;
    // Row code for opening the row's document (kind 55 by its first filled code column).
    int AcmaTabloKodu() const;
    // The special-code columns (with their description columns), the tracking code and the
    // special dates and amounts captioned by the firm's settings; done when the columns are made.
    void OzelKodSutunlariniAyarla() override;
    // The documents linked to the focused one, in their list (nothing without a focused row).
    void BagliBelgeleriGoster();

protected:
    // The focused document into the conversion wizard, as a source of the kind Kaynak.
    bool OdakBelgesiniDonustur(int Kaynak);
    // The id (ENTEGRE_ID) of the document the focused one was converted into; 0 without a focused
    // row, and 0 with a notice when the row was not converted.
    int DonusenBelgeID();
    // The commands "Bağlı Belgeyi Aç" (Ctrl+B, running Ac) and "Bağlı Belgeleri Göster" (F11).
    void BagliBelgeKomutlari(std::function<void()> Ac);
    void SatirAcildi() override;
    void SorguyuDaralt(QStringList& SQL) override;
    // Whether the focused row is a cancelled document (Uyari shown when it is not) and the command
    // has the right Yetki on the document's former kind.
    bool IptalEdilmisOdakta(const QString& Uyari, YetkiKontrol::TYetkiTuru Yetki) const;
};

// The special columns of a grid view captioned from the settings: the view's name followed by
// OZEL_KOD … OZEL_KOD10, TAKIP_KODU, OZELTARIH1 …, OZELTUTAR1 …; a code's description column
// (…OZEL_KOD01_ADI or the code's name followed by _ACIKLAMA) the code's caption and " Açıklama".
void OzelKodSutunBasliklari(TcxGridTableView* Gorunum);

// The lists register their screens and commands.
void BelgeListeleriniKaydet();
