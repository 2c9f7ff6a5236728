/*
 * Builds the shop's interface on a canvas of its own and connects the components that run it.
 * Tiles and catalogue blocks are not made here: two nested templates describe them, and ShopView
 * receives the outer one. The detail panel's texts and icons start empty and are handed to
 * SelectedProductView, which SelectedProduct then drives, and Shop ties view, selection, buttons
 * and catalogues together. BuildShopWindow has to run first, because the two functions that add
 * open buttons work on the objects it returns.
 */
#include "scenes/parts/ShopWindow.h"

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/items/shop/CatalogView.h"
#include "game/items/shop/ProductView.h"
#include "game/items/shop/SelectedProduct.h"
#include "game/items/shop/SelectedProductView.h"
#include "game/items/shop/Shop.h"
#include "game/items/shop/ShopIcons.h"
#include "game/items/shop/ShopView.h"

namespace vg::scenes {

namespace {

constexpr int CanvasOrder = 20;
// Shared by the tile template and by the catalogue that lays the tiles out, so both must keep
// reading it from here or tiles and spacing drift apart.
constexpr float TileSize = 64;
constexpr float TileGap = 6;
constexpr float TitleHeight = 32;
const Color PanelColor{0.07f, 0.08f, 0.1f, 1.0f};
const Color TileColor{0.16f, 0.17f, 0.21f, 0.95f};
const Color ChosenTileColor = Color::FromRgb(200, 150, 40);
const Color DetailColor{0.12f, 0.13f, 0.16f, 0.95f};
const Color Gold = Color::FromRgb(250, 215, 90);

// Made on the first call and kept for the whole run, so every panel and tile shares one sprite
// instead of building its own.
const std::shared_ptr<UiSprite>& Rounded() {
    static const std::shared_ptr<UiSprite> sprite = MakeRoundedRectSprite(64, 12);
    return sprite;
}

// The sliced type keeps the rounded corners at their own size, whether the panel is 300 or 1040
// units wide.
Image* Panel(const std::string& name, GameObject& parent, Color color) {
    Image* image = ui::CreateImage(name, parent, color);
    image->SetSprite(Rounded());
    image->SetType(ImageType::Sliced);
    return image;
}

// Labels ignore raycasts, so a click on a tile's count or price goes through to the tile itself.
Text* Label(const std::string& name, GameObject& parent, const std::string& text, float size,
            TextAnchor anchor, Color color = Color::White()) {
    Text* label = ui::CreateText(name, parent, text, size);
    label->SetAlignment(anchor);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

// Starts fully transparent, because an image without a sprite would otherwise show as a plain
// coloured rectangle until an icon is set.
Image* Icon(const std::string& name, GameObject& parent) {
    Image* icon = ui::CreateImage(name, parent, Color(0, 0, 0, 0));
    icon->SetRaycastTarget(false);
    return icon;
}

// The lambda runs when the template is instantiated, not here. It holds `icons` as a raw pointer,
// so the ItemIcons object must outlive the template and every tile made from it.
TemplatePtr ProductTileTemplate(const ItemIcons* icons) {
    return std::make_shared<const Template>("ProductTile", [icons](Scene& scene) {
        GameObject* root = scene.CreateGameObject("ProductTile");
        root->SetLayer(ui::Layer);
        root->AddComponent<RectTransform>()->SetSizeDelta(Vector2(TileSize, TileSize));
        Image* background = root->AddComponent<Image>(TileColor);
        background->SetSprite(Rounded());
        background->SetType(ImageType::Sliced);
        Image* icon = Icon("Icon", *root);
        icon->GetRectTransform()->Stretch(10, 12, 10, 6);
        // Count and price share the tile's right edge, one aligned to the top and one to the
        // bottom, which leaves the lower left corner to the price icon.
        Text* count = Label("Count", *root, "", 15, TextAnchor::UpperRight);
        count->GetRectTransform()->Stretch(4, 4, 5, 2);
        Image* priceIcon = Icon("PriceIcon", *root);
        priceIcon->GetRectTransform()->Place(Vector2(0, 0), Vector2(3, 2), Vector2(18, 18));
        Text* price = Label("Price", *root, "", 14, TextAnchor::LowerRight, Gold);
        price->GetRectTransform()->Stretch(4, 2, 5, 2);
        ProductView::Parts parts;
        parts.icon = icon;
        parts.count = count;
        parts.priceIcon = priceIcon;
        parts.price = price;
        parts.icons = icons;
        parts.background = background;
        parts.chosenColor = ChosenTileColor;
        root->AddComponent<ProductView>()->Setup(parts);
        return root;
    });
}

// Captures the tile template by value, so the shared pointer keeps it alive for as long as
// catalogue blocks can still be made.
TemplatePtr CatalogViewTemplate(TemplatePtr tile) {
    return std::make_shared<const Template>("CatalogView", [tile](Scene& scene) {
        GameObject* root = scene.CreateGameObject("CatalogView");
        root->SetLayer(ui::Layer);
        // The title's 32 and one row of 64 take 96 of the 100 units of height.
        root->AddComponent<RectTransform>()->SetSizeDelta(Vector2(600, 100));
        Text* name = Label("Title", *root, "", 20, TextAnchor::MiddleLeft, Gold);
        RectTransform* title = name->GetRectTransform();
        // Anchored to both top corners, so a width delta of 0 means the full width of the block,
        // whatever width it is given later.
        title->SetAnchors(Vector2(0, 1), Vector2(1, 1));
        title->SetPivot(Vector2(0.5f, 1));
        title->SetSizeDelta(Vector2(0, TitleHeight));
        RectTransform* content = ui::CreateRect("Products", *root);
        content->SetAnchors(Vector2(0, 1), Vector2(1, 1));
        content->SetPivot(Vector2(0.5f, 1));
        // Starts right below the title: the top pivot and an offset of -32 put the first row's
        // upper edge at the title's lower edge.
        content->SetAnchoredPosition(Vector2(0, -TitleHeight));
        content->SetSizeDelta(Vector2(0, TileSize));
        CatalogView::Parts parts;
        parts.name = name;
        parts.viewContent = content;
        parts.productViewTemplate = tile;
        parts.tileSize = TileSize;
        parts.tileGap = TileGap;
        root->AddComponent<CatalogView>()->Setup(parts);
        return root;
    });
}

// A row of the detail panel: a caption on the left, then what the caller puts after it.
Text* Caption(GameObject& parent, const std::string& text, float y) {
    // The object's name is made from the translated text and so changes with the language; use the
    // returned pointer rather than a search by name.
    Text* caption =
        Label(text + "Caption", parent, text, 18, TextAnchor::MiddleLeft, Color(0.75f, 0.77f, 0.8f, 1));
    caption->GetRectTransform()->Place(Vector2(0, 1), Vector2(20, y), Vector2(120, 30));
    // With the pivot at the top left, `y` is the row's upper edge measured from the panel's top.
    // The row at -190 is 30 high and ends at -220, 8 above the next one at -228.
    caption->GetRectTransform()->SetPivot(Vector2(0, 1));
    return caption;
}

}  // namespace

// Works from the back to the front and from the inside out: canvas, button layer, window and its
// parts, then the components, each set up once the objects it points to exist. The catalogues and
// `icons` are passed on as raw pointers, so the caller must keep them alive as long as the shop.
ShopWindow BuildShopWindow(Scene& scene, std::vector<Catalog*> catalogs, const ItemIcons* icons) {
    const Localization* localization = scene.Context().localization;
    auto tr = [localization](const std::string& phrase) { return TranslateOrName(localization, phrase); };
    ShopWindow out;
    Canvas* canvas = ui::CreateCanvas(scene, "Shop");
    canvas->SetSortingOrder(CanvasOrder);
    GameObject& root = canvas->gameObject();
    out.canvas = &root;
    // The open buttons go under the window, which covers them while open.
    RectTransform* buttons = ui::CreateRect("ShopButtons", root);
    buttons->Stretch();
    out.buttons = &buttons->gameObject();

    Image* window = Panel("ShopWindow", root, PanelColor);
    window->GetRectTransform()->Place(Vector2(0.5f, 0.5f), Vector2(0, 20), Vector2(1040, 600));
    Text* title = Label("Title", window->gameObject(), tr("Shop"), 28, TextAnchor::MiddleLeft);
    title->GetRectTransform()->Place(Vector2(0, 1), Vector2(22, -12), Vector2(400, 40));
    out.closeButton = ui::CreateButton("CloseShop", window->gameObject(), "X", Color::FromRgb(200, 70, 60));
    out.closeButton->gameObject().GetComponent<RectTransform>()->Place(Vector2(1, 1), Vector2(-12, -12),
                                                                       Vector2(44, 44));
    if (Text* x = out.closeButton->gameObject().GetComponentInChildren<Text>())
        x->SetColor(Color::White());

    // The catalogues, stacked; clicks on their tiles reach the selection.
    RectTransform* list = ui::CreateRect("Catalogs", window->gameObject());
    // The list spans 22 to 702 across the window. The detail panel, 300 wide and 22 from the right
    // edge of 1040, starts at 718, so widening either by more than 16 makes them overlap.
    list->Place(Vector2(0, 1), Vector2(22, -62), Vector2(680, 520));
    auto* layout = list->gameObject().AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(10);
    out.selectedProduct = list->gameObject().AddComponent<SelectedProduct>();

    // The selected product.
    Image* detail = Panel("Selected", window->gameObject(), DetailColor);
    detail->GetRectTransform()->Place(Vector2(1, 1), Vector2(-22, -62), Vector2(300, 516));
    GameObject& d = detail->gameObject();
    Image* icon = Icon("Icon", d);
    icon->GetRectTransform()->Place(Vector2(0.5f, 1), Vector2(0, -18), Vector2(112, 112));
    Text* name = Label("Name", d, "", 24, TextAnchor::MiddleCenter);
    name->GetRectTransform()->Place(Vector2(0.5f, 1), Vector2(0, -140), Vector2(280, 34));
    Caption(d, tr("Amount"), -190);
    Text* count = Label("Count", d, "", 20, TextAnchor::MiddleLeft);
    count->GetRectTransform()->Place(Vector2(0, 1), Vector2(150, -190), Vector2(130, 30));
    count->GetRectTransform()->SetPivot(Vector2(0, 1));
    Caption(d, tr("Price"), -228);
    Image* priceIcon = Icon("PriceIcon", d);
    // The icon covers 148 to 178, and the price text begins at 184, in the same row as its
    // caption.
    priceIcon->GetRectTransform()->Place(Vector2(0, 1), Vector2(148, -227), Vector2(30, 30));
    priceIcon->GetRectTransform()->SetPivot(Vector2(0, 1));
    Text* price = Label("Price", d, "", 20, TextAnchor::MiddleLeft, Gold);
    price->GetRectTransform()->Place(Vector2(0, 1), Vector2(184, -228), Vector2(100, 30));
    price->GetRectTransform()->SetPivot(Vector2(0, 1));
    Text* balance = Label("Balance", d, "", 18, TextAnchor::MiddleCenter, Color(0.75f, 0.77f, 0.8f, 1));
    balance->GetRectTransform()->Place(Vector2(0.5f, 1), Vector2(0, -280), Vector2(280, 30));
    Text* reason = Label("Reason", d, "", 18, TextAnchor::MiddleCenter, Color::FromRgb(240, 110, 90));
    // Measured from the bottom of the panel: the purchase button below fills 22 to 82, so the
    // reason sits 10 units above it.
    reason->GetRectTransform()->Place(Vector2(0.5f, 0), Vector2(0, 92), Vector2(280, 30));
    out.purchaseButton = ui::CreateButton("Purchase", d, tr("Buy"), Color::FromRgb(70, 170, 90));
    out.purchaseButton->gameObject().GetComponent<RectTransform>()->Place(Vector2(0.5f, 0), Vector2(0, 22),
                                                                          Vector2(260, 60));
    if (Text* label = out.purchaseButton->gameObject().GetComponentInChildren<Text>())
        label->SetColor(Color::White());

    out.selectedProductView = d.AddComponent<SelectedProductView>();
    SelectedProductView::Parts detailParts;
    detailParts.icon = icon;
    detailParts.name = name;
    detailParts.purchaseButton = out.purchaseButton;
    detailParts.priceIcon = priceIcon;
    detailParts.count = count;
    detailParts.price = price;
    detailParts.balance = balance;
    detailParts.reason = reason;
    detailParts.icons = icons;
    out.selectedProductView->Setup(detailParts);
    // The selection takes its view by reference, so the view is created and given its parts first.
    out.selectedProduct->Setup(*out.selectedProductView);

    // ShopView and Shop sit on the canvas root rather than on the window, so they don't depend on
    // the window object being active.
    out.view = root.AddComponent<ShopView>();
    out.view->Setup({&window->gameObject(), CatalogViewTemplate(ProductTileTemplate(icons)), list, layout});
    out.shop = root.AddComponent<Shop>();
    // The catalogue list is moved into Shop, so `catalogs` must not be read after this call.
    out.shop->Setup(
        {out.view, out.selectedProduct, out.purchaseButton, {out.closeButton}, std::move(catalogs)});
    // The window was built active, so it is closed as the last step, once the view has its parts
    // and the shop is set up.
    out.view->Close();
    return out;
}

// Parented to the button layer, so the open window covers it. The function neither stores the
// button in `window` nor gives it a click action, so both are up to the caller.
Button* AddShopAreaButton(ShopWindow& window) {
    const Localization* localization = window.canvas->scene().Context().localization;
    Button* button = ui::CreateButton("OpenShop", *window.buttons, TranslateOrName(localization, "Shop"),
                                      Color::FromRgb(230, 170, 50));
    button->gameObject().GetComponent<RectTransform>()->Place(Vector2(0.5f, 0), Vector2(0, 110),
                                                              Vector2(200, 56));
    return button;
}

// Like the shop area's button, it is returned without a click action, and `window` must already
// hold its canvas and button layer.
Button* AddShopToggleButton(ShopWindow& window) {
    const Localization* localization = window.canvas->scene().Context().localization;
    Button* button = ui::CreateButton("ShopButton", *window.buttons, TranslateOrName(localization, "Shop"),
                                      Color(0.12f, 0.13f, 0.16f, 0.8f));
    // Under the Settings button at the top left: the top right holds the kill counter and its notices.
    button->gameObject().GetComponent<RectTransform>()->Place(Vector2(0, 1), Vector2(16, -112),
                                                              Vector2(150, 48));
    // The label is a child that CreateButton made, so it has to be looked up before its colour can
    // change against the dark background.
    if (Text* label = button->gameObject().GetComponentInChildren<Text>())
        label->SetColor(Color::White());
    return button;
}

}  // namespace vg::scenes
