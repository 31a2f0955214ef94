// The built-in invoice views: one XSLT 1.0 style sheet (libxslt reads no 2.0) that turns a UBL-TR
// invoice into an HTML page, with the page title of the e-invoice or the e-archive invoice.
#include "core/lib/KitaplikYardimcilari.h"

namespace Kitaplik {

namespace {

const char* const Sablon = R"XSLT(<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
  xmlns:inv="urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"
  xmlns:cac="urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2"
  xmlns:cbc="urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"
  exclude-result-prefixes="inv cac cbc">
<xsl:output method="html" encoding="UTF-8" indent="yes"/>
<xsl:decimal-format name="tr" decimal-separator="," grouping-separator="."/>

<xsl:variable name="baslik">@BASLIK@</xsl:variable>
<xsl:variable name="doviz" select="/inv:Invoice/cbc:DocumentCurrencyCode"/>
<xsl:variable name="kur" select="/inv:Invoice/cac:PricingExchangeRate/cbc:CalculationRate"/>

<xsl:template name="tutar">
  <xsl:param name="deger"/>
  <xsl:param name="birim" select="$doviz"/>
  <xsl:if test="string($deger) != ''">
    <xsl:value-of select="format-number($deger, '###.##0,00', 'tr')"/>
    <xsl:text> </xsl:text>
    <xsl:choose>
      <xsl:when test="$birim = 'TRY' or $birim = 'TRL'">TL</xsl:when>
      <xsl:otherwise><xsl:value-of select="$birim"/></xsl:otherwise>
    </xsl:choose>
  </xsl:if>
</xsl:template>

<xsl:template name="tarih">
  <xsl:param name="deger"/>
  <xsl:if test="string-length($deger) &gt;= 10">
    <xsl:value-of select="concat(substring($deger, 9, 2), '-', substring($deger, 6, 2), '-', substring($deger, 1, 4))"/>
  </xsl:if>
</xsl:template>

<xsl:template name="birim">
  <xsl:param name="kod"/>
  <xsl:choose>
    <xsl:when test="$kod = 'C62' or $kod = 'NIU' or $kod = 'EA'">Adet</xsl:when>
    <xsl:when test="$kod = 'KGM'">Kilogram</xsl:when>
    <xsl:when test="$kod = 'GRM'">Gram</xsl:when>
    <xsl:when test="$kod = 'TNE'">Ton</xsl:when>
    <xsl:when test="$kod = 'LTR'">Litre</xsl:when>
    <xsl:when test="$kod = 'MLT'">Mililitre</xsl:when>
    <xsl:when test="$kod = 'MTR'">Metre</xsl:when>
    <xsl:when test="$kod = 'CMT'">Santimetre</xsl:when>
    <xsl:when test="$kod = 'MTK'">Metrekare</xsl:when>
    <xsl:when test="$kod = 'MTQ'">Metreküp</xsl:when>
    <xsl:when test="$kod = 'BX'">Kutu</xsl:when>
    <xsl:when test="$kod = 'PA'">Paket</xsl:when>
    <xsl:when test="$kod = 'PR'">Çift</xsl:when>
    <xsl:when test="$kod = 'SET'">Set</xsl:when>
    <xsl:when test="$kod = 'DZN'">Düzine</xsl:when>
    <xsl:when test="$kod = 'D61'">Dakika</xsl:when>
    <xsl:when test="$kod = 'HUR'">Saat</xsl:when>
    <xsl:when test="$kod = 'DAY'">Gün</xsl:when>
    <xsl:when test="$kod = 'MON'">Ay</xsl:when>
    <xsl:when test="$kod = 'ANN'">Yıl</xsl:when>
    <xsl:when test="$kod = 'KWH'">Kilovatsaat</xsl:when>
    <xsl:otherwise><xsl:value-of select="$kod"/></xsl:otherwise>
  </xsl:choose>
</xsl:template>

<xsl:template name="taraf">
  <xsl:param name="p"/>
  <xsl:choose>
    <xsl:when test="$p/cac:PartyName/cbc:Name != ''"><b><xsl:value-of select="$p/cac:PartyName/cbc:Name"/></b><br/></xsl:when>
    <xsl:otherwise><b><xsl:value-of select="concat($p/cac:Person/cbc:FirstName, ' ', $p/cac:Person/cbc:FamilyName)"/></b><br/></xsl:otherwise>
  </xsl:choose>
  <xsl:for-each select="$p/cac:PostalAddress">
    <xsl:value-of select="cbc:StreetName"/>
    <xsl:if test="cbc:BuildingNumber != ''"><xsl:text> Kapı No:</xsl:text><xsl:value-of select="cbc:BuildingNumber"/></xsl:if>
    <br/>
    <xsl:value-of select="cbc:PostalZone"/><xsl:text> </xsl:text><xsl:value-of select="cbc:CitySubdivisionName"/>
    <xsl:text> / </xsl:text><xsl:value-of select="cbc:CityName"/><br/>
  </xsl:for-each>
  <xsl:if test="$p/cac:Contact/cbc:Telephone != ''">Tel: <xsl:value-of select="$p/cac:Contact/cbc:Telephone"/></xsl:if>
  <xsl:if test="$p/cac:Contact/cbc:Telefax != ''"> Fax: <xsl:value-of select="$p/cac:Contact/cbc:Telefax"/></xsl:if>
  <br/>
  <xsl:if test="$p/cbc:WebsiteURI != ''">Web Sitesi: <xsl:value-of select="$p/cbc:WebsiteURI"/><br/></xsl:if>
  <xsl:if test="$p/cac:Contact/cbc:ElectronicMail != ''">E-Posta: <xsl:value-of select="$p/cac:Contact/cbc:ElectronicMail"/><br/></xsl:if>
  Vergi Dairesi: <xsl:value-of select="$p/cac:PartyTaxScheme/cac:TaxScheme/cbc:Name"/><br/>
  <xsl:for-each select="$p/cac:PartyIdentification/cbc:ID">
    <xsl:value-of select="@schemeID"/>: <xsl:value-of select="."/><br/>
  </xsl:for-each>
</xsl:template>

<xsl:template match="/">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
<title><xsl:value-of select="$baslik"/></title>
<style type="text/css">
body { font-family: Tahoma, Verdana, sans-serif; font-size: 9pt; color: #000; background: #fff; }
table { border-collapse: collapse; }
#ustBilgi td { vertical-align: top; padding: 4px; }
#faturaBilgi td { border: 1px solid #777; padding: 2px 6px; }
#satirlar { width: 100%; margin-top: 12px; }
#satirlar th { border: 1px solid #777; background: #ddd; padding: 3px; }
#satirlar td { border: 1px solid #777; padding: 2px 4px; }
#toplamlar { float: right; margin-top: 8px; }
#toplamlar td { border: 1px solid #777; padding: 2px 6px; text-align: right; }
.sayi { text-align: right; }
</style>
</head>
<body>
<xsl:for-each select="/inv:Invoice">
<h2 style="text-align:center"><xsl:value-of select="$baslik"/></h2>
<table id="ustBilgi" width="100%">
<tr>
  <td width="50%">
    <xsl:call-template name="taraf"><xsl:with-param name="p" select="cac:AccountingSupplierParty/cac:Party"/></xsl:call-template>
  </td>
  <td width="50%" align="right">ETTN: <xsl:value-of select="cbc:UUID"/></td>
</tr>
<tr>
  <td>
    <b>SAYIN</b><br/>
    <xsl:call-template name="taraf"><xsl:with-param name="p" select="cac:AccountingCustomerParty/cac:Party"/></xsl:call-template>
  </td>
  <td align="right">
    <table id="faturaBilgi">
      <tr><td>Özelleştirme No :</td><td><xsl:value-of select="cbc:CustomizationID"/></td></tr>
      <tr><td>Senaryo :</td><td><xsl:value-of select="cbc:ProfileID"/></td></tr>
      <tr><td>Fatura Tipi :</td><td><xsl:value-of select="cbc:InvoiceTypeCode"/></td></tr>
      <tr><td>Fatura No :</td><td><xsl:value-of select="cbc:ID"/></td></tr>
      <tr><td>Fatura Tarihi :</td><td><xsl:call-template name="tarih"><xsl:with-param name="deger" select="cbc:IssueDate"/></xsl:call-template></td></tr>
      <xsl:for-each select="cac:DespatchDocumentReference">
        <tr><td>İrsaliye No :</td><td><xsl:value-of select="cbc:ID"/></td></tr>
        <tr><td>İrsaliye Tarihi :</td><td><xsl:call-template name="tarih"><xsl:with-param name="deger" select="cbc:IssueDate"/></xsl:call-template></td></tr>
      </xsl:for-each>
      <xsl:for-each select="cac:OrderReference">
        <tr><td>Sipariş No :</td><td><xsl:value-of select="cbc:ID"/></td></tr>
        <tr><td>Sipariş Tarihi :</td><td><xsl:call-template name="tarih"><xsl:with-param name="deger" select="cbc:IssueDate"/></xsl:call-template></td></tr>
      </xsl:for-each>
    </table>
  </td>
</tr>
</table>

<table id="satirlar">
<tr>
  <th>Sıra No</th><th>Mal Hizmet</th><th>Miktar</th><th>Birim Fiyat</th><th>İskonto Oranı</th>
  <th>İskonto Tutarı</th><th>KDV Oranı</th><th>KDV Tutarı</th><th>Diğer Vergiler</th><th>Mal Hizmet Tutarı</th>
</tr>
<xsl:for-each select="cac:InvoiceLine">
<tr>
  <td class="sayi"><xsl:value-of select="cbc:ID"/></td>
  <td><xsl:value-of select="cac:Item/cbc:Name"/></td>
  <td class="sayi">
    <xsl:value-of select="format-number(cbc:InvoicedQuantity, '###.##0,####', 'tr')"/>
    <xsl:text> </xsl:text>
    <xsl:call-template name="birim"><xsl:with-param name="kod" select="cbc:InvoicedQuantity/@unitCode"/></xsl:call-template>
  </td>
  <td class="sayi"><xsl:call-template name="tutar"><xsl:with-param name="deger" select="cac:Price/cbc:PriceAmount"/></xsl:call-template></td>
  <td class="sayi">
    <xsl:if test="cac:AllowanceCharge/cbc:MultiplierFactorNumeric != ''">
      <xsl:value-of select="concat('%', format-number(cac:AllowanceCharge/cbc:MultiplierFactorNumeric * 100, '###.##0,00', 'tr'))"/>
    </xsl:if>
  </td>
  <td class="sayi"><xsl:call-template name="tutar"><xsl:with-param name="deger" select="cac:AllowanceCharge/cbc:Amount"/></xsl:call-template></td>
  <td class="sayi">
    <xsl:for-each select="cac:TaxTotal/cac:TaxSubtotal[cac:TaxCategory/cac:TaxScheme/cbc:TaxTypeCode = '0015']">
      <xsl:value-of select="concat('%', format-number(cbc:Percent, '###.##0,00', 'tr'))"/>
    </xsl:for-each>
  </td>
  <td class="sayi">
    <xsl:for-each select="cac:TaxTotal/cac:TaxSubtotal[cac:TaxCategory/cac:TaxScheme/cbc:TaxTypeCode = '0015']">
      <xsl:call-template name="tutar"><xsl:with-param name="deger" select="cbc:TaxAmount"/></xsl:call-template>
    </xsl:for-each>
  </td>
  <td>
    <xsl:for-each select="cac:TaxTotal/cac:TaxSubtotal[cac:TaxCategory/cac:TaxScheme/cbc:TaxTypeCode != '0015'] | cac:WithholdingTaxTotal/cac:TaxSubtotal">
      <xsl:value-of select="cac:TaxCategory/cac:TaxScheme/cbc:Name"/>
      <xsl:text> (%</xsl:text><xsl:value-of select="format-number(cbc:Percent, '###.##0,00', 'tr')"/><xsl:text>) </xsl:text>
      <xsl:call-template name="tutar"><xsl:with-param name="deger" select="cbc:TaxAmount"/></xsl:call-template><br/>
    </xsl:for-each>
  </td>
  <td class="sayi"><xsl:call-template name="tutar"><xsl:with-param name="deger" select="cbc:LineExtensionAmount"/></xsl:call-template></td>
</tr>
</xsl:for-each>
</table>

<table id="toplamlar">
  <tr><td>Mal Hizmet Toplam Tutarı :</td><td><xsl:call-template name="tutar"><xsl:with-param name="deger" select="cac:LegalMonetaryTotal/cbc:LineExtensionAmount"/></xsl:call-template></td></tr>
  <tr><td>Toplam İskonto :</td><td><xsl:call-template name="tutar"><xsl:with-param name="deger" select="cac:LegalMonetaryTotal/cbc:AllowanceTotalAmount"/></xsl:call-template></td></tr>
  <xsl:for-each select="cac:TaxTotal/cac:TaxSubtotal">
    <tr><td>KDV Matrahı<xsl:if test="cbc:Percent != ''"> (%<xsl:value-of select="format-number(cbc:Percent, '###.##0,00', 'tr')"/>)</xsl:if> :</td>
      <td><xsl:call-template name="tutar"><xsl:with-param name="deger" select="cbc:TaxableAmount"/></xsl:call-template></td></tr>
    <tr><td>Hesaplanan <xsl:value-of select="cac:TaxCategory/cac:TaxScheme/cbc:Name"/> :</td>
      <td><xsl:call-template name="tutar"><xsl:with-param name="deger" select="cbc:TaxAmount"/></xsl:call-template></td></tr>
  </xsl:for-each>
  <xsl:for-each select="cac:WithholdingTaxTotal">
    <tr><td>Tevkifat Matrahı :</td><td><xsl:call-template name="tutar"><xsl:with-param name="deger" select="cac:TaxSubtotal/cbc:TaxableAmount"/></xsl:call-template></td></tr>
    <tr><td>Hesaplanan Tevkifat :</td><td><xsl:call-template name="tutar"><xsl:with-param name="deger" select="cbc:TaxAmount"/></xsl:call-template></td></tr>
  </xsl:for-each>
  <tr><td>Vergiler Dahil Toplam Tutar :</td><td><xsl:call-template name="tutar"><xsl:with-param name="deger" select="cac:LegalMonetaryTotal/cbc:TaxInclusiveAmount"/></xsl:call-template></td></tr>
  <tr><td>Ödenecek Tutar :</td><td><xsl:call-template name="tutar"><xsl:with-param name="deger" select="cac:LegalMonetaryTotal/cbc:PayableAmount"/></xsl:call-template></td></tr>
  <xsl:if test="$doviz != 'TRY' and $doviz != 'TRL' and string($kur) != ''">
    <tr><td>Döviz Kuru :</td><td><xsl:value-of select="format-number($kur, '###.##0,0000', 'tr')"/></td></tr>
    <tr><td>Vergiler Dahil Toplam Tutar (TL) :</td><td><xsl:call-template name="tutar"><xsl:with-param name="deger" select="cac:LegalMonetaryTotal/cbc:TaxInclusiveAmount * $kur"/><xsl:with-param name="birim" select="'TRY'"/></xsl:call-template></td></tr>
    <tr><td>Ödenecek Tutar (TL) :</td><td><xsl:call-template name="tutar"><xsl:with-param name="deger" select="cac:LegalMonetaryTotal/cbc:PayableAmount * $kur"/><xsl:with-param name="birim" select="'TRY'"/></xsl:call-template></td></tr>
  </xsl:if>
</table>
<div style="clear:both"/>
<xsl:for-each select="cbc:Note">
  <p>Not: <xsl:value-of select="."/></p>
</xsl:for-each>
</xsl:for-each>
</body>
</html>
</xsl:template>
</xsl:stylesheet>
)XSLT";

} // namespace

QByteArray XsltSablonu(bool EArsiv) {
    QByteArray s(Sablon);
    s.replace("@BASLIK@", EArsiv ? QByteArray("e-Arşiv Fatura") : QByteArray("e-Fatura"));
    return s;
}

} // namespace Kitaplik
