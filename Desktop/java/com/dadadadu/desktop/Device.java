package com.dadadadu.desktop;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.security.SecureRandom;
import java.util.HexFormat;

/** A data folder counts as one device. Safe on any thread. */
public final class Device {
    private static final int ID_BYTES = 8;
    private static final long SMALLEST_NUMBER = 100_000_000_000_000L;

    private static String id;

    private Device() {}

    /** Sixteen random hex digits, made on first use and kept in the data folder. */
    public static synchronized String id() {
        if (id == null) {
            Path file = Path.of(Host.setting("data-dir"), "device-id");
            id = read(file);
            if (id == null) {
                id = make(file);
            }
        }
        return id;
    }

    /** Fifteen decimal digits that last as long as the id does. */
    public static long number() {
        long bits = HexFormat.fromHexDigitsToLong(id());
        return SMALLEST_NUMBER + Math.floorMod(bits, 9 * SMALLEST_NUMBER);
    }

    private static String read(Path file) {
        try {
            byte[] bytes = HexFormat.of().parseHex(Files.readString(file).strip());
            return bytes.length == ID_BYTES ? HexFormat.of().formatHex(bytes) : null;
        } catch (IOException | IllegalArgumentException absentOrDamaged) {
            return null;
        }
    }

    private static String make(Path file) {
        byte[] bytes = new byte[ID_BYTES];
        new SecureRandom().nextBytes(bytes);
        String made = HexFormat.of().formatHex(bytes);
        try {
            Path draft = Files.writeString(file.resolveSibling("device-id.draft"), made);
            Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException failure) {
            Host.say("Cannot save the device id: " + failure);
        }
        return made;
    }
}
