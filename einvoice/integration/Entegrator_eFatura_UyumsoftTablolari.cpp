// The contract tables of the integrator's service. Generated once from its service description
// into the table form of the SOAP type registry; edit with care, the order of the lines is the
// order of the elements on the wire.
#include "einvoice/integration/Entegrator_eFatura_Uyumsoft.h"

namespace Entegrator_eFatura_Uyumsoft {

// UBL: core and unqualified data types, extensions.
const char* const UblTemelTablosu = R"TBL(
prefix cac urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2
prefix cbc urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2
prefix udt urn:oasis:names:specification:ubl:schema:xsd:UnqualifiedDataTypes-2
prefix cct urn:un:unece:uncefact:data:specification:CoreComponentTypeSchemaModule:2
prefix ext urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2
prefix invoice urn:oasis:names:specification:ubl:schema:xsd:Invoice-2
prefix ds http://www.w3.org/2000/09/xmldsig#

# Core component types: the value as the element's text, qualifiers as attributes.
namespace cct
class AmountType
a currencyID string
t Value decimal!
class QuantityType
a unitCode string
t Value decimal!
class MeasureType
a unitCode string
t Value decimal!
class NumericType
a format string
t Value decimal!
class IdentifierType
a schemeID string
a schemeName string
a schemeAgencyID string
a schemeAgencyName string
a schemeVersionID string
a schemeDataURI string
a schemeURI string
t Value string!
class CodeType
a listID string
a listAgencyID string
a listAgencyName string
a listName string
a listVersionID string
a name_=name string
a languageID string
a listURI string
a listSchemeURI string
t Value string!
class TextType
a languageID string
a languageLocaleID string
t Value string!
class BinaryObjectType
a format string
a mimeCode string
a encodingCode string
a characterSetCode string
a uri string
a filename string
t Value base64!

namespace udt
class AmountType2 AmountType xml=AmountType
class QuantityType2 QuantityType xml=QuantityType
class MeasureType2 MeasureType xml=MeasureType
class NumericType2 NumericType xml=NumericType
class TextType2 TextType xml=TextType
class BinaryObjectType2 BinaryObjectType xml=BinaryObjectType
class CodeType2 CodeType xml=CodeType
class IdentifierType2 IdentifierType xml=IdentifierType
class PercentType NumericType
class RateType NumericType
class NameType TextType
class DateType
t Text date!
class TimeType
t Text time!
class IndicatorType
t Text bool!

# The invoice's extensions; the enveloped signature is kept as it came.
namespace ext
class ExtensionContentType
e Signature raw @ds
class UBLExtensionType
e ExtensionContent ExtensionContentType
)TBL";

// UBL: aggregate classes, their element classes, basic component classes, the invoice root.
const char* const UblBelgeTablosu = R"TBL(namespace cac
class SupplierPartyType
e Party PartyType
class CustomerPartyType
e Party PartyType
class PartyType
e WebsiteURI WebsiteURI @cbc
e EndpointID EndpointID @cbc
e IndustryClassificationCode IndustryClassificationCode @cbc
e PartyIdentification PartyIdentificationType*
e PartyName PartyNameType
e PostalAddress AddressType
e PhysicalLocation LocationType
e PartyTaxScheme PartyTaxSchemeType
e PartyLegalEntity PartyLegalEntityType*
e Contact ContactType
e Person PersonType
e AgentParty PartyType
class PartyIdentificationType
e ID ID @cbc
class PartyNameType
e Name_=Name Name_ @cbc
class PartyTaxSchemeType
e RegistrationName RegistrationName @cbc
e CompanyID CompanyID @cbc
e TaxScheme TaxSchemeType
class TaxSchemeType
e ID ID @cbc
e Name_=Name Name_ @cbc
e TaxTypeCode TaxTypeCode @cbc
class PartyLegalEntityType
e RegistrationName RegistrationName @cbc
e CompanyID CompanyID @cbc
e RegistrationDate RegistrationDate @cbc
e SoleProprietorshipIndicator SoleProprietorshipIndicator @cbc
e CorporateStockAmount CorporateStockAmount @cbc
e FullyPaidSharesIndicator FullyPaidSharesIndicator @cbc
e CorporateRegistrationScheme CorporateRegistrationSchemeType
e HeadOfficeParty PartyType
class CorporateRegistrationSchemeType
e ID ID @cbc
e Name_=Name Name_ @cbc
e CorporateRegistrationTypeCode CorporateRegistrationTypeCode @cbc
e JurisdictionRegionAddress AddressType*
class PersonType
e FirstName FirstName @cbc
e FamilyName FamilyName @cbc
e Title Title @cbc
e MiddleName MiddleName @cbc
e NameSuffix NameSuffix @cbc
e NationalityID NationalityID @cbc
e FinancialAccount FinancialAccountType
e IdentityDocumentReference DocumentReferenceType
class ContactType
e Telephone Telephone @cbc
e Telefax Telefax @cbc
e ElectronicMail ElectronicMail @cbc
e Note Note @cbc
e OtherCommunication CommunicationType*
class CommunicationType
e ChannelCode ChannelCode @cbc
e Channel Channel @cbc
e Value Value @cbc
class AddressType
e ID ID @cbc
e Postbox Postbox @cbc
e Room Room @cbc
e StreetName StreetName @cbc
e BlockName BlockName @cbc
e BuildingName BuildingName @cbc
e BuildingNumber BuildingNumber @cbc
e CitySubdivisionName CitySubdivisionName @cbc
e CityName CityName @cbc
e PostalZone PostalZone @cbc
e Region Region @cbc
e District District @cbc
e Country CountryType
class CountryType
e IdentificationCode IdentificationCode @cbc
e Name_=Name Name_ @cbc
class LocationType
e ID ID @cbc
e Address AddressType
class BranchType
e Name_=Name Name_ @cbc
e FinancialInstitution FinancialInstitutionType
class FinancialInstitutionType
e Name_=Name Name_ @cbc
class FinancialAccountType
e ID ID @cbc
e CurrencyCode CurrencyCode @cbc
e PaymentNote PaymentNote @cbc
e FinancialInstitutionBranch BranchType
class DocumentReferenceType
e ID ID @cbc
e IssueDate IssueDate @cbc
e DocumentTypeCode DocumentTypeCode @cbc
e DocumentType DocumentType @cbc
e DocumentDescription DocumentDescription* @cbc
e Attachment AttachmentType
e ValidityPeriod PeriodType
e IssuerParty PartyType
class AttachmentType
e EmbeddedDocumentBinaryObject EmbeddedDocumentBinaryObject @cbc
e ExternalReference ExternalReferenceType
class ExternalReferenceType
e URI URI @cbc
class BillingReferenceType
e InvoiceDocumentReference DocumentReferenceType
e SelfBilledInvoiceDocumentReference DocumentReferenceType
e CreditNoteDocumentReference DocumentReferenceType
e SelfBilledCreditNoteDocumentReference DocumentReferenceType
e DebitNoteDocumentReference DocumentReferenceType
e ReminderDocumentReference DocumentReferenceType
e AdditionalDocumentReference DocumentReferenceType
e BillingReferenceLine BillingReferenceLineType*
class BillingReferenceLineType
e ID ID @cbc
e Amount Amount @cbc
e AllowanceCharge AllowanceChargeType*
class OrderReferenceType
e ID ID @cbc
e SalesOrderID SalesOrderID @cbc
e IssueDate IssueDate @cbc
e OrderTypeCode OrderTypeCode @cbc
e DocumentReference DocumentReferenceType
class OrderLineReferenceType
e LineID LineID @cbc
e SalesOrderLineID SalesOrderLineID @cbc
e UUID UUID @cbc
e LineStatusCode LineStatusCode @cbc
e OrderReference OrderReferenceType
class LineReferenceType
e LineID LineID @cbc
e LineStatusCode LineStatusCode @cbc
e DocumentReference DocumentReferenceType
class SignatureType
e ID ID @cbc
e SignatoryParty PartyType
e DigitalSignatureAttachment AttachmentType
class PeriodType
e StartDate StartDate @cbc
e StartTime StartTime @cbc
e EndDate EndDate @cbc
e EndTime EndTime @cbc
e DurationMeasure DurationMeasure @cbc
e Description Description @cbc
class MonetaryTotalType
e LineExtensionAmount LineExtensionAmount @cbc
e TaxExclusiveAmount TaxExclusiveAmount @cbc
e TaxInclusiveAmount TaxInclusiveAmount @cbc
e AllowanceTotalAmount AllowanceTotalAmount @cbc
e ChargeTotalAmount ChargeTotalAmount @cbc
e PayableRoundingAmount PayableRoundingAmount @cbc
e PayableAmount PayableAmount @cbc
class TaxTotalType
e TaxAmount TaxAmount @cbc
e TaxSubtotal TaxSubtotalType*
class TaxSubtotalType
e TaxableAmount TaxableAmount @cbc
e TaxAmount TaxAmount @cbc
e CalculationSequenceNumeric CalculationSequenceNumeric @cbc
e TransactionCurrencyTaxAmount TransactionCurrencyTaxAmount @cbc
e Percent Percent @cbc
e BaseUnitMeasure BaseUnitMeasure @cbc
e PerUnitAmount PerUnitAmount @cbc
e TaxCategory TaxCategoryType
class TaxCategoryType
e Name_=Name Name_ @cbc
e TaxExemptionReasonCode TaxExemptionReasonCode @cbc
e TaxExemptionReason TaxExemptionReason @cbc
e TaxScheme TaxSchemeType
class AllowanceChargeType
e ChargeIndicator ChargeIndicator @cbc
e AllowanceChargeReason AllowanceChargeReason @cbc
e MultiplierFactorNumeric MultiplierFactorNumeric @cbc
e SequenceNumeric SequenceNumeric @cbc
e Amount Amount @cbc
e BaseAmount BaseAmount @cbc
e PerUnitAmount PerUnitAmount @cbc
class ExchangeRateType
e SourceCurrencyCode SourceCurrencyCode @cbc
e TargetCurrencyCode TargetCurrencyCode @cbc
e CalculationRate CalculationRate @cbc
e Date Date @cbc
class PaymentMeansType
e PaymentMeansCode PaymentMeansCode @cbc
e PaymentDueDate PaymentDueDate @cbc
e PaymentChannelCode PaymentChannelCode @cbc
e InstructionNote InstructionNote @cbc
e PayerFinancialAccount FinancialAccountType
e PayeeFinancialAccount FinancialAccountType
class PaymentTermsType
e Note Note @cbc
e PenaltySurchargePercent PenaltySurchargePercent @cbc
e Amount Amount @cbc
e PenaltyAmount PenaltyAmount @cbc
e PaymentDueDate PaymentDueDate @cbc
e SettlementPeriod PeriodType
class PriceType
e PriceAmount PriceAmount @cbc
class InvoiceLineType
e ID ID @cbc
e Note Note* @cbc
e InvoicedQuantity InvoicedQuantity @cbc
e LineExtensionAmount LineExtensionAmount @cbc
e OrderLineReference OrderLineReferenceType*
e DespatchLineReference LineReferenceType*
e ReceiptLineReference LineReferenceType*
e Delivery DeliveryType*
e AllowanceCharge AllowanceChargeType*
e TaxTotal TaxTotalType
e WithholdingTaxTotal TaxTotalType*
e Item ItemType
e Price PriceType
e SubInvoiceLine InvoiceLineType*
class ItemType
e Description Description @cbc
e Name_=Name Name_ @cbc
e Keyword Keyword @cbc
e BrandName BrandName @cbc
e ModelName ModelName @cbc
e BuyersItemIdentification ItemIdentificationType
e SellersItemIdentification ItemIdentificationType
e ManufacturersItemIdentification ItemIdentificationType
e AdditionalItemIdentification ItemIdentificationType*
e CommodityClassification CommodityClassificationType*
e ItemInstance ItemInstanceType*
class ItemIdentificationType
e ID ID @cbc
class CommodityClassificationType
e ItemClassificationCode ItemClassificationCode @cbc
class ItemInstanceType
e ProductTraceID ProductTraceID @cbc
e ManufactureDate ManufactureDate @cbc
e ManufactureTime ManufactureTime @cbc
e BestBeforeDate BestBeforeDate @cbc
e RegistrationID RegistrationID @cbc
e SerialID SerialID @cbc
e AdditionalItemProperty ItemPropertyType*
e LotIdentification LotIdentificationType
class LotIdentificationType
e LotNumberID LotNumberID @cbc
e ExpiryDate ExpiryDate @cbc
e AdditionalItemProperty ItemPropertyType*
class ItemPropertyType
e ID ID @cbc
e Name_=Name Name_ @cbc
e NameCode NameCode @cbc
e TestMethod TestMethod @cbc
e Value Value @cbc
e ValueQuantity ValueQuantity @cbc
e ValueQualifier ValueQualifier* @cbc
e ImportanceCode ImportanceCode @cbc
e ListValue ListValue* @cbc
e UsabilityPeriod PeriodType
e ItemPropertyGroup ItemPropertyGroupType*
e RangeDimension DimensionType
e ItemPropertyRange ItemPropertyRangeType
class ItemPropertyGroupType
e ID ID @cbc
e Name_=Name Name_ @cbc
e ImportanceCode ImportanceCode @cbc
class ItemPropertyRangeType
e MinimumValue MinimumValue @cbc
e MaximumValue MaximumValue @cbc
class DimensionType
e AttributeID AttributeID @cbc
e Measure Measure @cbc
e Description Description* @cbc
e MinimumMeasure MinimumMeasure @cbc
e MaximumMeasure MaximumMeasure @cbc
class DeliveryType
e ID ID @cbc
e Quantity Quantity @cbc
e ActualDeliveryDate ActualDeliveryDate @cbc
e ActualDeliveryTime ActualDeliveryTime @cbc
e LatestDeliveryDate LatestDeliveryDate @cbc
e LatestDeliveryTime LatestDeliveryTime @cbc
e TrackingID TrackingID @cbc
e DeliveryAddress AddressType
e AlternativeDeliveryLocation LocationType
e EstimatedDeliveryPeriod PeriodType
e CarrierParty PartyType
e DeliveryParty PartyType
e Despatch DespatchType
e DeliveryTerms DeliveryTermsType*
e Shipment ShipmentType
class DeliveryTermsType
e ID ID @cbc
e SpecialTerms SpecialTerms @cbc
e Amount Amount @cbc
class DespatchType
e ID ID @cbc
e ActualDespatchDate ActualDespatchDate @cbc
e ActualDespatchTime ActualDespatchTime @cbc
e Instructions Instructions @cbc
e DespatchAddress AddressType
e DespatchParty PartyType
e Contact ContactType
e EstimatedDespatchPeriod PeriodType
class PickupType
e ID ID @cbc
e ActualPickupDate ActualPickupDate @cbc
e ActualPickupTime ActualPickupTime @cbc
e EarliestPickupDate EarliestPickupDate @cbc
e EarliestPickupTime EarliestPickupTime @cbc
e LatestPickupDate LatestPickupDate @cbc
e LatestPickupTime LatestPickupTime @cbc
e PickupLocation LocationType
e PickupParty PartyType
class ShipmentType
e ID ID @cbc
e HandlingCode HandlingCode @cbc
e HandlingInstructions HandlingInstructions @cbc
e GrossWeightMeasure GrossWeightMeasure @cbc
e NetWeightMeasure NetWeightMeasure @cbc
e GrossVolumeMeasure GrossVolumeMeasure @cbc
e NetVolumeMeasure NetVolumeMeasure @cbc
e TotalGoodsItemQuantity TotalGoodsItemQuantity @cbc
e TotalTransportHandlingUnitQuantity TotalTransportHandlingUnitQuantity @cbc
e InsuranceValueAmount InsuranceValueAmount @cbc
e DeclaredCustomsValueAmount DeclaredCustomsValueAmount @cbc
e DeclaredForCarriageValueAmount DeclaredForCarriageValueAmount @cbc
e DeclaredStatisticsValueAmount DeclaredStatisticsValueAmount @cbc
e FreeOnBoardValueAmount FreeOnBoardValueAmount @cbc
e SpecialInstructions SpecialInstructions* @cbc
e Consignment ConsignmentType*
e GoodsItem GoodsItemType*
e ShipmentStage ShipmentStageType*
e Delivery DeliveryType
e TransportHandlingUnit TransportHandlingUnitType*
e ReturnAddress AddressType
e FirstArrivalPortLocation LocationType
e LastExitPortLocation LocationType
class ShipmentStageType
e ID ID @cbc
e TransportModeCode TransportModeCode @cbc
e TransportMeansTypeCode TransportMeansTypeCode @cbc
e TransitDirectionCode TransitDirectionCode @cbc
e Instructions Instructions* @cbc
e TransitPeriod PeriodType
e TransportMeans TransportMeansType
e DriverPerson PersonType*
class ConsignmentType
e ID ID @cbc
e TotalInvoiceAmount TotalInvoiceAmount @cbc
class GoodsItemType
e ID ID @cbc
e SequenceNumberID SequenceNumberID @cbc
e Description Description* @cbc
e HazardousRiskIndicator HazardousRiskIndicator @cbc
e DeclaredCustomsValueAmount DeclaredCustomsValueAmount @cbc
e DeclaredForCarriageValueAmount DeclaredForCarriageValueAmount @cbc
e DeclaredStatisticsValueAmount DeclaredStatisticsValueAmount @cbc
e FreeOnBoardValueAmount FreeOnBoardValueAmount @cbc
e InsuranceValueAmount InsuranceValueAmount @cbc
e ValueAmount ValueAmount @cbc
e GrossWeightMeasure GrossWeightMeasure @cbc
e NetWeightMeasure NetWeightMeasure @cbc
e NetNetWeightMeasure NetNetWeightMeasure @cbc
e ChargeableWeightMeasure ChargeableWeightMeasure @cbc
e GrossVolumeMeasure GrossVolumeMeasure @cbc
e NetVolumeMeasure NetVolumeMeasure @cbc
e Quantity Quantity @cbc
e PreferenceCriterionCode PreferenceCriterionCode @cbc
e RequiredCustomsID RequiredCustomsID @cbc
e CustomsStatusCode CustomsStatusCode @cbc
e CustomsTariffQuantity CustomsTariffQuantity @cbc
e CustomsImportClassifiedIndicator CustomsImportClassifiedIndicator @cbc
e ChargeableQuantity ChargeableQuantity @cbc
e ReturnableQuantity ReturnableQuantity @cbc
e TraceID TraceID @cbc
e Item ItemType*
e GoodsItemContainer GoodsItemContainerType*
e FreightAllowanceCharge AllowanceChargeType*
e InvoiceLine InvoiceLineType*
e Temperature TemperatureType*
e ContainedGoodsItem GoodsItemType*
e OriginAddress AddressType
e Delivery DeliveryType
e Pickup PickupType
e Despatch DespatchType
e MeasurementDimension DimensionType*
e ContainingPackage PackageType*
e ShipmentDocumentReference DocumentReferenceType
e MinimumTemperature TemperatureType
e MaximumTemperature TemperatureType
class GoodsItemContainerType
e ID ID @cbc
e Quantity Quantity @cbc
e TransportEquipment TransportEquipmentType*
class PackageType
e ID ID @cbc
e Quantity Quantity @cbc
e ReturnableMaterialIndicator ReturnableMaterialIndicator @cbc
e PackageLevelCode PackageLevelCode @cbc
e PackagingTypeCode PackagingTypeCode @cbc
e PackingMaterial PackingMaterial* @cbc
e ContainedPackage PackageType*
e GoodsItem GoodsItemType*
e MeasurementDimension DimensionType*
class TransportHandlingUnitType
e ID ID @cbc
e TransportHandlingUnitTypeCode TransportHandlingUnitTypeCode @cbc
e HandlingCode HandlingCode @cbc
e HandlingInstructions HandlingInstructions @cbc
e HazardousRiskIndicator HazardousRiskIndicator @cbc
e TotalGoodsItemQuantity TotalGoodsItemQuantity @cbc
e TotalPackageQuantity TotalPackageQuantity @cbc
e DamageRemarks DamageRemarks* @cbc
e TraceID TraceID @cbc
e ActualPackage PackageType*
e TransportEquipment TransportEquipmentType*
e TransportMeans TransportMeansType*
e HazardousGoodsTransit HazardousGoodsTransitType*
e MeasurementDimension DimensionType*
e MinimumTemperature TemperatureType
e MaximumTemperature TemperatureType
e FloorSpaceMeasurementDimension DimensionType
e PalletSpaceMeasurementDimension DimensionType
e ShipmentDocumentReference DocumentReferenceType*
e CustomsDeclaration CustomsDeclarationType*
class TransportEquipmentType
e ID ID @cbc
e TransportEquipmentTypeCode TransportEquipmentTypeCode @cbc
e Description Description @cbc
class TransportMeansType
e JourneyID JourneyID @cbc
e RegistrationNationalityID RegistrationNationalityID @cbc
e RegistrationNationality RegistrationNationality* @cbc
e DirectionCode DirectionCode @cbc
e TransportMeansTypeCode TransportMeansTypeCode @cbc
e TradeServiceCode TradeServiceCode @cbc
e Stowage StowageType
e AirTransport AirTransportType
e RoadTransport RoadTransportType
e RailTransport RailTransportType
e MaritimeTransport MaritimeTransportType
e OwnerParty PartyType
e MeasurementDimension DimensionType*
class AirTransportType
e AircraftID AircraftID @cbc
class RoadTransportType
e LicensePlateID LicensePlateID @cbc
class RailTransportType
e TrainID TrainID @cbc
e RailCarID RailCarID @cbc
class MaritimeTransportType
e VesselID VesselID @cbc
e VesselName VesselName @cbc
e RadioCallSignID RadioCallSignID @cbc
e ShipsRequirements ShipsRequirements* @cbc
e GrossTonnageMeasure GrossTonnageMeasure @cbc
e NetTonnageMeasure NetTonnageMeasure @cbc
e RegistryCertificateDocumentReference DocumentReferenceType
e RegistryPortLocation LocationType
class StowageType
e LocationID LocationID @cbc
e Location Location* @cbc
e MeasurementDimension DimensionType*
class TemperatureType
e AttributeID AttributeID @cbc
e Measure Measure @cbc
e Description Description* @cbc
class HazardousGoodsTransitType
e TransportEmergencyCardCode TransportEmergencyCardCode @cbc
e PackingCriteriaCode PackingCriteriaCode @cbc
e HazardousRegulationCode HazardousRegulationCode @cbc
e InhalationToxicityZoneCode InhalationToxicityZoneCode @cbc
e TransportAuthorizationCode TransportAuthorizationCode @cbc
e MaximumTemperature TemperatureType
e MinimumTemperature TemperatureType
class CustomsDeclarationType
e ID ID @cbc
e IssuerParty PartyType
class InvoicePeriod PeriodType
class OrderReference OrderReferenceType
class BillingReference BillingReferenceType
class DespatchDocumentReference DocumentReferenceType
class ReceiptDocumentReference DocumentReferenceType
class OriginatorDocumentReference DocumentReferenceType
class ContractDocumentReference DocumentReferenceType
class AdditionalDocumentReference DocumentReferenceType
class Signature2 SignatureType xml=Signature
class AccountingSupplierParty SupplierPartyType
class SellerSupplierParty SupplierPartyType
class AccountingCustomerParty CustomerPartyType
class BuyerCustomerParty CustomerPartyType
class TaxRepresentativeParty PartyType
class Delivery DeliveryType
class PaymentMeans PaymentMeansType
class PaymentTerms PaymentTermsType
class AllowanceCharge AllowanceChargeType
class TaxExchangeRate ExchangeRateType
class PricingExchangeRate ExchangeRateType
class PaymentExchangeRate ExchangeRateType
class PaymentAlternativeExchangeRate ExchangeRateType
class TaxTotal TaxTotalType
class WithholdingTaxTotal TaxTotalType
class LegalMonetaryTotal MonetaryTotalType
class InvoiceLine InvoiceLineType
namespace cbc
class AccountingCost TextType2
class ActualDeliveryDate DateType
class ActualDeliveryTime TimeType
class ActualDespatchDate DateType
class ActualDespatchTime TimeType
class ActualPickupDate DateType
class ActualPickupTime TimeType
class AircraftID IdentifierType2
class AllowanceChargeReason TextType2
class AllowanceTotalAmount AmountType2
class Amount AmountType2
class AttributeID IdentifierType2
class BaseAmount AmountType2
class BaseUnitMeasure MeasureType2
class BestBeforeDate DateType
class BlockName NameType
class BrandName NameType
class BuildingName NameType
class BuildingNumber TextType2
class CalculationRate RateType
class CalculationSequenceNumeric NumericType2
class Channel TextType2
class ChannelCode CodeType2
class ChargeIndicator IndicatorType
class ChargeTotalAmount AmountType2
class ChargeableQuantity QuantityType2
class ChargeableWeightMeasure MeasureType2
class CityName NameType
class CitySubdivisionName NameType
class CompanyID IdentifierType2
class CopyIndicator IndicatorType
class CorporateRegistrationTypeCode CodeType2
class CorporateStockAmount AmountType2
class CurrencyCode CodeType2
class CustomizationID IdentifierType2
class CustomsImportClassifiedIndicator IndicatorType
class CustomsStatusCode CodeType2
class CustomsTariffQuantity QuantityType2
class DamageRemarks TextType2
class Date DateType
class DeclaredCustomsValueAmount AmountType2
class DeclaredForCarriageValueAmount AmountType2
class DeclaredStatisticsValueAmount AmountType2
class Description TextType2
class DirectionCode CodeType2
class District TextType2
class DocumentCurrencyCode CodeType2
class DocumentDescription TextType2
class DocumentType TextType2
class DocumentTypeCode CodeType2
class DurationMeasure MeasureType2
class EarliestPickupDate DateType
class EarliestPickupTime TimeType
class ElectronicMail TextType2
class EmbeddedDocumentBinaryObject BinaryObjectType2
class EndDate DateType
class EndTime TimeType
class EndpointID IdentifierType2
class ExpiryDate DateType
class FamilyName NameType
class FirstName NameType
class FreeOnBoardValueAmount AmountType2
class FullyPaidSharesIndicator IndicatorType
class GrossTonnageMeasure MeasureType2
class GrossVolumeMeasure MeasureType2
class GrossWeightMeasure MeasureType2
class HandlingCode CodeType2
class HandlingInstructions TextType2
class HazardousRegulationCode CodeType2
class HazardousRiskIndicator IndicatorType
class ID IdentifierType2
class IdentificationCode CodeType2
class ImportanceCode CodeType2
class IndustryClassificationCode CodeType2
class InhalationToxicityZoneCode CodeType2
class InstructionNote TextType2
class Instructions TextType2
class InsuranceValueAmount AmountType2
class InvoiceTypeCode CodeType2
class InvoicedQuantity QuantityType2
class IssueDate DateType
class IssueTime TimeType
class ItemClassificationCode CodeType2
class JourneyID IdentifierType2
class Keyword TextType2
class LatestDeliveryDate DateType
class LatestDeliveryTime TimeType
class LatestPickupDate DateType
class LatestPickupTime TimeType
class LicensePlateID IdentifierType2
class LineCountNumeric NumericType2
class LineExtensionAmount AmountType2
class LineID IdentifierType2
class LineStatusCode CodeType2
class ListValue TextType2
class Location TextType2
class LocationID IdentifierType2
class LotNumberID IdentifierType2
class ManufactureDate DateType
class ManufactureTime TimeType
class MaximumMeasure MeasureType2
class MaximumValue TextType2
class Measure MeasureType2
class MiddleName NameType
class MinimumMeasure MeasureType2
class MinimumValue TextType2
class ModelName NameType
class MultiplierFactorNumeric NumericType2
class NameCode CodeType2
class NameSuffix TextType2
class Name_ NameType xml=Name
class NationalityID IdentifierType2
class NetNetWeightMeasure MeasureType2
class NetTonnageMeasure MeasureType2
class NetVolumeMeasure MeasureType2
class NetWeightMeasure MeasureType2
class Note TextType2
class OrderTypeCode CodeType2
class PackageLevelCode CodeType2
class PackagingTypeCode CodeType2
class PackingCriteriaCode CodeType2
class PackingMaterial TextType2
class PayableAmount AmountType2
class PayableRoundingAmount AmountType2
class PaymentAlternativeCurrencyCode CodeType2
class PaymentChannelCode CodeType2
class PaymentCurrencyCode CodeType2
class PaymentDueDate DateType
class PaymentMeansCode CodeType2
class PaymentNote TextType2
class PenaltyAmount AmountType2
class PenaltySurchargePercent PercentType
class PerUnitAmount AmountType2
class Percent PercentType
class PostalZone TextType2
class Postbox TextType2
class PreferenceCriterionCode CodeType2
class PriceAmount AmountType2
class PricingCurrencyCode CodeType2
class ProductTraceID IdentifierType2
class ProfileID IdentifierType2
class Quantity QuantityType2
class RadioCallSignID IdentifierType2
class RailCarID IdentifierType2
class Region TextType2
class RegistrationDate DateType
class RegistrationID IdentifierType2
class RegistrationName NameType
class RegistrationNationality TextType2
class RegistrationNationalityID IdentifierType2
class RequiredCustomsID IdentifierType2
class ReturnableMaterialIndicator IndicatorType
class ReturnableQuantity QuantityType2
class Room TextType2
class SalesOrderID IdentifierType2
class SalesOrderLineID IdentifierType2
class SequenceNumberID IdentifierType2
class SequenceNumeric NumericType2
class SerialID IdentifierType2
class ShipsRequirements TextType2
class SoleProprietorshipIndicator IndicatorType
class SourceCurrencyCode CodeType2
class SpecialInstructions TextType2
class SpecialTerms TextType2
class StartDate DateType
class StartTime TimeType
class StreetName NameType
class TargetCurrencyCode CodeType2
class TaxAmount AmountType2
class TaxCurrencyCode CodeType2
class TaxExclusiveAmount AmountType2
class TaxExemptionReason TextType2
class TaxExemptionReasonCode CodeType2
class TaxInclusiveAmount AmountType2
class TaxTypeCode CodeType2
class TaxableAmount AmountType2
class Telefax TextType2
class Telephone TextType2
class TestMethod TextType2
class Title TextType2
class TotalGoodsItemQuantity QuantityType2
class TotalInvoiceAmount AmountType2
class TotalPackageQuantity QuantityType2
class TotalTransportHandlingUnitQuantity QuantityType2
class TraceID IdentifierType2
class TrackingID IdentifierType2
class TradeServiceCode CodeType2
class TrainID IdentifierType2
class TransactionCurrencyTaxAmount AmountType2
class TransitDirectionCode CodeType2
class TransportAuthorizationCode CodeType2
class TransportEmergencyCardCode CodeType2
class TransportEquipmentTypeCode CodeType2
class TransportHandlingUnitTypeCode CodeType2
class TransportMeansTypeCode CodeType2
class TransportModeCode CodeType2
class UBLVersionID IdentifierType2
class URI IdentifierType2
class UUID IdentifierType2
class Value TextType2
class ValueAmount AmountType2
class ValueQualifier TextType2
class ValueQuantity QuantityType2
class VesselID IdentifierType2
class VesselName NameType
class WebsiteURI IdentifierType2
namespace invoice
class InvoiceType
a schemaLocation string
e UBLExtensions UBLExtensionType[UBLExtension] @ext
e UBLVersionID UBLVersionID @cbc
e CustomizationID CustomizationID @cbc
e ProfileID ProfileID @cbc
e ID ID @cbc
e CopyIndicator CopyIndicator @cbc
e UUID UUID @cbc
e IssueDate IssueDate @cbc
e IssueTime IssueTime @cbc
e InvoiceTypeCode InvoiceTypeCode @cbc
e Note Note* @cbc
e DocumentCurrencyCode DocumentCurrencyCode @cbc
e TaxCurrencyCode TaxCurrencyCode @cbc
e PricingCurrencyCode PricingCurrencyCode @cbc
e PaymentCurrencyCode PaymentCurrencyCode @cbc
e PaymentAlternativeCurrencyCode PaymentAlternativeCurrencyCode @cbc
e AccountingCost AccountingCost @cbc
e LineCountNumeric LineCountNumeric @cbc
e InvoicePeriod InvoicePeriod @cac
e OrderReference OrderReference @cac
e BillingReference BillingReference* @cac
e DespatchDocumentReference DespatchDocumentReference* @cac
e ReceiptDocumentReference ReceiptDocumentReference* @cac
e OriginatorDocumentReference OriginatorDocumentReference* @cac
e ContractDocumentReference ContractDocumentReference* @cac
e AdditionalDocumentReference AdditionalDocumentReference* @cac
e Signature=Signature Signature2* @cac
e AccountingSupplierParty AccountingSupplierParty @cac
e AccountingCustomerParty AccountingCustomerParty @cac
e BuyerCustomerParty BuyerCustomerParty @cac
e SellerSupplierParty SellerSupplierParty @cac
e TaxRepresentativeParty TaxRepresentativeParty @cac
e Delivery Delivery* @cac
e PaymentMeans PaymentMeans* @cac
e PaymentTerms PaymentTerms @cac
e AllowanceCharge AllowanceCharge* @cac
e TaxExchangeRate TaxExchangeRate @cac
e PricingExchangeRate PricingExchangeRate @cac
e PaymentExchangeRate PaymentExchangeRate @cac
e PaymentAlternativeExchangeRate PaymentAlternativeExchangeRate @cac
e TaxTotal TaxTotal* @cac
e WithholdingTaxTotal WithholdingTaxTotal* @cac
e LegalMonetaryTotal LegalMonetaryTotal @cac
e InvoiceLine InvoiceLine* @cac
)TBL";

// The service's own message types.
const char* const ServisTablosu = R"TBL(
namespace tns
enum InvoiceStatus NotPrepared NotSend Draft Canceled Queued Processing SentToGib Approved WaitingForAprovement Declined Return EArchivedCanceled Error
enum InvoiceScenarioType eInvoice eArchive
enum DocumentResponseStatus Approved Declined Return
enum DocumentResponseEntityStatus Waiting Queued Processing SentToGib Success Error
enum InvoiceTypes BaseInvoice ComercialInvoice InvoiceWithPassanger Export_=Export eArchive
enum InvoiceDeliveryType Paper Electronic
enum InvoiceScenarioChoosen Automated_=Automated eInvoice eArchive MusteArchive
enum AliasType Receiverbox Senderbox
enum XsltViewType Invoice AproveInvoice CancelInvoice eArchiveDefaultInvoice eArchiveInternetSalesInvoice EmailBody Ticket PassengerList
enum EnvelopeStatus NoEnvelope Preparing EnvelopIsQueued EnvelopIsProcessing FileIsNotZip InvalidEnvelopIdLength EnvelopCouldNotCopiedFromArchive CouldNotOpenZip ZipIsEmpty FileIsNotXml EnvelopeIdAndXmlNameMustBeSame CouldNotParseDocument EnvelopeIdNotFound EnvelopeIdAndZipNameMustBeSame InvalidVersion SchematronCheckFailed XmlSchemaCheckFailed CouldNotTakeTcknVknForSigner CouldNotSaveSigniture EnvelopeIdIsAlreadyUsed CouldNotCheckPermission DoesNotHaveSenderUnitPermission DoesNotHavePostBoxPermission CouldNotCheckSignPermission SignerHasNoPermission IllegalSign CouldNotCheckAddress AddressNotFound DoesNotHaveEntegratorApplication CouldNotPrepareSystemResponse SystemError EnvelopedProcessSuccessfully CouldNotSendDocumentToTheAddress DocumentSendingFailedWillNotRetry TargetDoesNotSendSystemResponse TargetSendFailedSystemResponse CompletedSuccessfully

class UserInformation
a Username string
a Password string
class BinaryRequestData
e Hash string
e Data base64
class PagedQueryContext
a PageIndex int!
a PageSize int!
class InvoiceListQueryModel PagedQueryContext
e ExecutionStartDate dateTime~
e ExecutionEndDate dateTime~
e CreateStartDate dateTime~
e CreateEndDate dateTime~
e Status InvoiceStatus!~
e InvoiceIds string*
e InvoiceNumbers string*
class OutboxInvoiceListQueryModel InvoiceListQueryModel
e Scenario InvoiceScenarioType!~
class InboxInvoiceListQueryModel InvoiceListQueryModel
a OnlyNewestInvoices bool!
class InvoiceQueryModel PagedQueryContext
e ExecutionStartDate dateTime~
e ExecutionEndDate dateTime~
e InvoiceIds string*
e InvoiceNumbers string*
class InboxInvoiceQueryModel InvoiceQueryModel
a SetTaken bool!
a OnlyNewestInvoices bool!
class LineResponseInfo
e LineNumber int!
e Description string
class DocumentResponseInfo
e LineResponses LineResponseInfo[LineResponseInfo]
e InvoiceId string
e ResponseStatus DocumentResponseStatus!
e Reason string
class EArchiveCancelInvoiceContext
a InvoiceId string
a CancelDate dateTime!
class FileUploadRequest
a FileName string
e FileData base64

class EntityBase
class EntityBaseInt EntityBase
class EntityCreateHistory EntityBaseInt
class EntityUpdatedHistory EntityCreateHistory
class SystemUserDefinition EntityBaseInt
a CreateDateUtc dateTime
a Identifier string
a Title string
a Type_=Type string
a SystemCreateDate string
class SystemUserAlias EntityBaseInt
a Alias string
a Type_=Type int!
a SystemCreateDate string
a Enabled bool!
class SystemUserWithAlias
e Definition SystemUserDefinition
e ReceiverboxAliases SystemUserAlias*
e SenderboxAliases SystemUserAlias*
class SystemUser EntityUpdatedHistory
a Identifier string
a PostboxAlias string
a SenderboxAlias string
a Title string
a Type_=Type string
a SystemCreateDate string
a FirstCreateDate string
a Enabled bool!
class InvoiceExportGtbInformation
e DocumentId string
e RefNo string
e GcbRegistrationNo string
e RealExportDate dateTime~
class InvoiceIdentity
a Id string
a Number string
a InvoiceScenario InvoiceScenarioType!
class InvoiceData
a LocalDocumentId string
a ExtraInformation string
a InvoiceId string
e Data base64
class InvoiceListItemBase
e InvoiceId string
e DocumentId string
e Type_=Type InvoiceTypes!
e TypeCode int!
e TargetTcknVkn string
e TargetTitle string
e EnvelopeIdentifier string
e Status InvoiceStatus!
e StatusCode int!
e EnvelopeStatus EnvelopeStatus!
e EnvelopeStatusCode int!
e Message_=Message string
e CreateDateUtc dateTime
e ExecutionDate dateTime~
e PayableAmount decimal
e TaxTotal decimal
e TaxExclusiveAmount decimal
e DocumentCurrencyCode string
e ExchangeRate decimal
e Vat1 decimal
e Vat8 decimal
e Vat18 decimal
e Vat0TaxableAmount decimal
e Vat1TaxableAmount decimal
e Vat8TaxableAmount decimal
e Vat18TaxableAmount decimal
e OrderDocumentId string
class OutboxInvoiceListItem InvoiceListItemBase
e Scenario InvoiceScenarioType!
e ScenarioCode int!
e LocalDocumentId string
e ExtraInformation string
class InboxInvoiceListItem InvoiceListItemBase
e IsNew bool!
class PagedResponseOfOutboxInvoiceListItem
a PageIndex int!
a PageSize int!
a TotalCount int!
a TotalPages int!
e Items OutboxInvoiceListItem*
class PagedResponseOfInboxInvoiceListItem
a PageIndex int!
a PageSize int!
a TotalCount int!
a TotalPages int!
e Items InboxInvoiceListItem*
class PagedResponseOfSystemUser
a PageIndex int!
a PageSize int!
a TotalCount int!
a TotalPages int!
e Items SystemUser*
class PagedResponseOfInvoiceData
a PageIndex int!
a PageSize int!
a TotalCount int!
a TotalPages int!
e Items InvoiceData*
class InvoiceStatusInfo
a Status InvoiceStatus!
a StatusCode int!
a InvoiceId string
a Message_=Message string
class CustomerInfo
a VknTckn string
a Alias string
a Title string
class ShipmentCarier
a SenderTcknVkn string
a SenderName string
class ShipmentInformation
e SendDate dateTime~
e Carier ShipmentCarier
class InternetSalesInformation
e WebAddress string
e PaymentMidierName string
e PaymentType string
e PaymentDate dateTime~
e ShipmentInfo ShipmentInformation
class NewGenerationPaymentRecorderInformation
a PaperNumber string
a PaperDate dateTime
a SerialNumber string
a ZNumber string
class EArchiveWithHoldingInformation
e Code string
e Rate decimal
e Total decimal
class EArchiveInvoiceInformation
a DeliveryType InvoiceDeliveryType!
e NewGenerationPamentRecorderInfo NewGenerationPaymentRecorderInformation
e InternetSalesInfo InternetSalesInformation
e WithHoldings EArchiveWithHoldingInformation*
class MailAttachmentInformation
a Xml bool!
a Pdf bool!
a Html bool!
class MailingInformation
a EnableNotification bool!
a To_=To string
a BodyXsltIdentifier string
a EmailAccountIdentifier string
e Subject string
e Attachment MailAttachmentInformation
class InvoiceInfo
a LocalDocumentId string
a ExtraInformation string
e Invoice InvoiceType @invoice
e TargetCustomer CustomerInfo
e EArchiveInvoiceInfo EArchiveInvoiceInformation
e Scenario InvoiceScenarioChoosen!
e Notification MailingInformation[Mailing]
class PagedResponseOfInvoiceInfo
a PageIndex int!
a PageSize int!
a TotalCount int!
a TotalPages int!
e Items InvoiceInfo*
class DocumentResponseStatusInfo
a Status DocumentResponseEntityStatus!
a StatusCode int!
a InvoiceId string
a Message_=Message string
class VerificationResult
a IsVerified bool!
e Data string
e SigningDate dateTime~
class ViewResult
e Html string
e Verification VerificationResult
e IsUsingDefaultXslt bool!
class LogRecordItem
e Creator string
e CreateDateUtc dateTime!
e RemoteIpAddress string
e LocalIpAddress string
e MachineName string
e Type_=Type int!
e Message_=Message string
class InvoiceLogItem LogRecordItem
class InvoiceStatusWithLogInfo
a Status InvoiceStatus!
a StatusCode int!
a InvoiceId string
a Message_=Message string
a EnvelopeStatusCode int!
e LocalDocumentId string
e Logs InvoiceLogItem*
class ClonedInvoiceInfo
a SourceInvoiceId string
a ClonedInvoiceId string

class Response
a IsSucceded bool!
a Message_=Message string
class FlagResponse Response
a Value bool!
class UserAliassesResponse Response
e Value SystemUserWithAlias
class InvoiceGtbInfoResponse Response
e Value InvoiceExportGtbInformation*
class InvoiceIdentitiesResponse Response
e Value InvoiceIdentity*
class InvoiceDataResponse Response
e Value InvoiceData
class OutboxInvoiceListResponse Response
e Value PagedResponseOfOutboxInvoiceListItem
class InboxInvoiceListResponse Response
e Value PagedResponseOfInboxInvoiceListItem
class InvoiceResponse Response
e Value InvoiceInfo
class InvoiceStatusResponse Response
e Value InvoiceStatusInfo*
class DateResponse Response
a Value dateTime
class StringElementResponse Response
e Value string
class ByteArrayResponse Response
e Value base64
class SystemUsersResponse Response
e Value PagedResponseOfSystemUser
class InvoicesResponse Response
e Value PagedResponseOfInvoiceInfo
class InvoicesDataResponse Response
e Value PagedResponseOfInvoiceData
class InvoiceViewResponse Response
e Value ViewResult
class InvoiceStatusWithLogResponse Response
e Value InvoiceStatusWithLogInfo*
class DocumentResponseStatusResponse Response
e Value DocumentResponseStatusInfo*
class CloneInvoiceServiceResponse Response
e Value ClonedInvoiceInfo*
)TBL";

} // namespace Entegrator_eFatura_Uyumsoft
