/*
 * Builds everything once in the constructor and from then on reacts to frames, typing, touches and
 * activation. The fonts and the backdrop come first: the title asks for its font by name, and
 * whatever is added later is drawn over what is already there. The text field is filled from the
 * local store and written back to it on each change, so what was typed in one run returns in the
 * next and shows in its "ready:" line.
 */
#include "TestScene.h"

#include "game/shell/Embed.h"
#include "platform/display/Image.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/controls/TextInput.h"
#include "platform/display/particles/ParticleSystem.h"
#include "platform/display/text/Fonts.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/host/Host.h"

#include <cmath>

namespace vuzido {

namespace {

constexpr Rgb NAVY = 0x003E8A;
constexpr double SETTLED_MS = 1500;

Texture textureOf(const Resource& resource) {
    return Texture::fromFile(resource.bytes(), resource.density());
}

} // namespace

TestScene::TestScene() : _stage(Stage::getInstance()), _picture(textureOf(Embed::POPUP)) {
    Fonts::setDefault(Embed::SANS_FONT.bytes(), Embed::SANS_BOLD_FONT.bytes());
    Fonts::add("title", Embed::JandaManateeFont.bytes());
    _stage.add<Quad>(768, 1024, 0x2A8FE0);
    addSprites();
    addTexts();
    addMask();
    addParticles();
    addInput();
    reportEvents();
}

void TestScene::addSprites() {
    const Filter filters[] = {{}, GreyFilter{}, GlowFilter{.color = 0xFFD21F, .blur = 60}};
    double x = 134;
    for (const Filter& filter : filters) {
        const auto image = _stage.add<Image>(_picture);
        image->centerPivot();
        image->setScale(200 / _picture.width());
        image->setPosition(x, 130);
        // The three pictures stand at x = 134, 384 and 634, so they turn by -0.25, 0 and 0.25 and
        // the middle one stays upright.
        image->rotation = (x - 384) / 1000;
        image->filter = filter;
        x += 250;
    }
}

void TestScene::addTexts() {
    const TextFilters filters{BevelFilter{}, GlowFilter{NAVY, 1, 10, 10}, DropShadowFilter{}};
    _stage
        .add<TextField>(768, 100, "Pop the bubbles!",
                        TextFormat{.font = "title", .size = 72, .color = 0xFFD21F, .filters = filters})
        ->y = 250;
    _stage
        .add<TextField>(500, 100, "Wrapped text in <b>bold</b>, in <font color=\"#ffe060\">colour</font> and déjà vu",
                        TextFormat{.size = 30, .color = WHITE, .html = true})
        ->setPosition(134, 360);
}

void TestScene::addMask() {
    const auto porthole = make<Shape>();
    // The circle spans 0 to 240 both ways while the picture is 240 by 320, so the corners and the
    // lowest 80 units are cut away.
    porthole->drawCircle({120, 120}, 120, {.fill = Color::of(WHITE)});
    const auto masked = _stage.add<Sprite>();
    masked->add<Image>(textureOf(Embed::PRELOADER))->setSize(240, 320);
    masked->mask = porthole;
    masked->setPosition(80, 500);
}

void TestScene::addParticles() {
    constexpr Point center{550, 620};
    // Without variance or motion, and living long, they end up the same whenever one looks.
    const ParticleConfig still{.maxParticles = 100'000, .lifespan = {1000}, .startSize = {40}, .endSize = {40}};
    const auto particles = _stage.add<ParticleSystem>(still, textureOf(Embed::P_STARS_TEX));
    particles->emitter = center;
    particles->start(0.5);
    everyFrame(*this, [particles, center] {
        // The place follows from the number of particles and not from the clock, which winds them
        // into a spiral: at 40 particles the angle is 10 and the distance from the centre 90.
        const double angle = particles->numParticles() * 0.25;
        particles->emitter = center + Point{std::cos(angle), std::sin(angle)} * (9 * angle);
    });
}

void TestScene::addInput() {
    _stage.add<Shape>()->drawRoundRect({84, 820, 600, 80}, 20, {Color::of(WHITE), Color::of(NAVY), 6});
    const auto input = _stage.add<TextInput>(560, 60, TextFormat{.size = 36, .color = NAVY});
    input->setPosition(104, 830);
    input->setText(_store.read("text").text());
    // The listener hangs on the input itself, so it takes a plain reference and not the handle.
    input->addEventListener(Event::CHANGE, *this, [this, &input = *input] {
        _store.write("text", input.text());
        // Flushed before the log line, so that whoever reads "text:" may end the program and still
        // find the text kept.
        _store.flush();
        info("text: {}", input.text());
    });
    setTimeout(*this, SETTLED_MS, [input] { info("ready: {}", input->text()); });
}

void TestScene::reportEvents() {
    _stage.onTouch(*this, [](const TouchEvent& event) {
        if (event.touch.phase == TouchPhase::Ended) {
            info("touch: {:.0f} {:.0f}", event.touch.global.x, event.touch.global.y);
            host().audio().play({"click", Embed::CLICK_SND.bytes()}, {.onComplete = [] { info("sound: over"); }});
        }
    });
    Runtime::current().activated.connect(*this, [] { info("active: yes"); });
    Runtime::current().deactivated.connect(*this, [] { info("active: no"); });
}

} // namespace vuzido
