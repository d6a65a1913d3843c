<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>DesignCheck</name>
    <message>
        <source>beyond any size</source>
        <translation>hors de toute mesure</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <source>%1: %2 boards per side; a ring holds %3</source>
        <translation>%1 : %2 planches par côté ; une couronne en compte %3</translation>
    </message>
    <message>
        <source>%1: %2 sides; a table has %3 sides</source>
        <translation>%1 : %2 côtés ; une table a %3 côtés</translation>
    </message>
    <message>
        <source>%1: the %2 would be %3; it must be %4</source>
        <translation>%1 : %2 – on obtiendrait %3 ; il faut %4</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>plus de %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>au moins %1</translation>
    </message>
    <message>
        <source>more than %1 and at most %2</source>
        <translation>plus de %1 et au plus %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>%1: %2, %3 (%4)</source>
        <translation>%1 : %2, %3 (%4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>the width must be more than 0</source>
        <translation>la largeur doit être supérieure à 0</translation>
    </message>
    <message>
        <source>the thickness must be more than 0</source>
        <translation>l'épaisseur doit être supérieure à 0</translation>
    </message>
    <message>
        <source>a 2 X 2 is 1 1/2 in wide, a 2 X 12 11 1/4 in; a foot allows a custom board a little wider</source>
        <translation>un 2 X 2 fait 1 1/2 po de large, un 2 X 12 11 1/4 po ; un pied laisse à une planche sur mesure un peu plus de largeur</translation>
    </message>
    <message>
        <source>1 X boards are 3/4 in thick, 4 X lumber 3 1/2 in; thinner or thicker is no deck</source>
        <translation>les planches 1 X font 3/4 po d'épaisseur, le bois 4 X 3 1/2 po ; plus mince ou plus épais, ce n'est plus un platelage</translation>
    </message>
    <message>
        <source>supports and legs from 1 X (3/4 in) to 4 X (3 1/2 in) lumber</source>
        <translation>traverses et pieds en bois de 1 X (3/4 po) à 4 X (3 1/2 po)</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>Nombre de côtés</translation>
    </message>
    <message>
        <source>side count</source>
        <translation>nombre de côtés</translation>
    </message>
    <message>
        <source>sides</source>
        <translation>côtés</translation>
    </message>
    <message>
        <source>a polygon has at least 3 sides; drawings set more than 15 to 15, and past 24 a side is little longer than its boards are wide</source>
        <translation>un polygone a au moins 3 côtés ; les dessins ramènent plus de 15 à 15, et au-delà de 24 un côté n'est guère plus long que ses planches ne sont larges</translation>
    </message>
    <message>
        <source>Table Decking Amount</source>
        <translation>Nombre de lames du plateau</translation>
    </message>
    <message>
        <source>boards per side</source>
        <translation>planches par côté</translation>
    </message>
    <message>
        <source>a ring holds at least one board; twelve make a ring 1 1/2 to 13 ft deep</source>
        <translation>une couronne compte au moins une planche ; douze font une couronne de 1 1/2 à 13 pi de profondeur</translation>
    </message>
    <message>
        <source>Seat Decking Amount</source>
        <translation>Nombre de lames du banc</translation>
    </message>
    <message>
        <source>Table Supports</source>
        <translation>Traverses de la table</translation>
    </message>
    <message>
        <source>width</source>
        <translation>largeur</translation>
    </message>
    <message>
        <source>in</source>
        <translation>po</translation>
    </message>
    <message>
        <source>Seat Supports</source>
        <translation>Traverses du banc</translation>
    </message>
    <message>
        <source>Legs Size</source>
        <translation>Section des pieds</translation>
    </message>
    <message>
        <source>Table Decking</source>
        <translation>Lames du plateau</translation>
    </message>
    <message>
        <source>board width</source>
        <translation>largeur des planches</translation>
    </message>
    <message>
        <source>Seat Decking</source>
        <translation>Lames du banc</translation>
    </message>
    <message>
        <source>Table Deck Thickness</source>
        <translation>Épaisseur des lames du plateau</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>épaisseur</translation>
    </message>
    <message>
        <source>Seat Deck Thickness</source>
        <translation>Épaisseur des lames du banc</translation>
    </message>
    <message>
        <source>Support Thickness</source>
        <translation>Épaisseur des traverses</translation>
    </message>
    <message>
        <source>Table Height</source>
        <translation>Hauteur de la table</translation>
    </message>
    <message>
        <source>leg length</source>
        <translation>longueur des pieds</translation>
    </message>
    <message>
        <source>the legs would have no length</source>
        <translation>les pieds n'auraient aucune longueur</translation>
    </message>
    <message>
        <source>a leg is a piece of wood</source>
        <translation>un pied est une pièce de bois</translation>
    </message>
    <message>
        <source>table supports' bolt height on the legs</source>
        <translation>hauteur des boulons des traverses de la table sur les pieds</translation>
    </message>
    <message>
        <source>the table supports would not clear the floor</source>
        <translation>les traverses de la table toucheraient le sol</translation>
    </message>
    <message>
        <source>the supports hang from the legs</source>
        <translation>les traverses sont suspendues aux pieds</translation>
    </message>
    <message>
        <source>Seat Height</source>
        <translation>Hauteur d'assise</translation>
    </message>
    <message>
        <source>seat supports' bolt height on the legs</source>
        <translation>hauteur des boulons des traverses du banc sur les pieds</translation>
    </message>
    <message>
        <source>the seat supports would not clear the floor</source>
        <translation>les traverses du banc toucheraient le sol</translation>
    </message>
    <message>
        <source>seat below the table top</source>
        <translation>assise sous le plateau</translation>
    </message>
    <message>
        <source>the seat must be below the table top</source>
        <translation>l'assise doit être plus basse que le plateau</translation>
    </message>
    <message>
        <source>one sits below the table</source>
        <translation>on s'assoit plus bas que la table</translation>
    </message>
    <message>
        <source>Deck Gap Openings</source>
        <translation>Jeu entre les lames</translation>
    </message>
    <message>
        <source>table decking ring depth</source>
        <translation>profondeur de la couronne de lames du plateau</translation>
    </message>
    <message>
        <source>the table decking ring would have no depth</source>
        <translation>la couronne de lames du plateau n'aurait aucune profondeur</translation>
    </message>
    <message>
        <source>a ring is its boards and the gaps between</source>
        <translation>une couronne, ce sont ses planches et les jeux entre elles</translation>
    </message>
    <message>
        <source>seat decking ring depth</source>
        <translation>profondeur de la couronne de lames du banc</translation>
    </message>
    <message>
        <source>the seat decking ring would have no depth</source>
        <translation>la couronne de lames du banc n'aurait aucune profondeur</translation>
    </message>
    <message>
        <source>table support length</source>
        <translation>longueur des traverses de la table</translation>
    </message>
    <message>
        <source>the table supports would have no length</source>
        <translation>les traverses de la table n'auraient aucune longueur</translation>
    </message>
    <message>
        <source>a support is a piece of wood</source>
        <translation>une traverse est une pièce de bois</translation>
    </message>
    <message>
        <source>Seat To Table</source>
        <translation>Du banc à la table</translation>
    </message>
    <message>
        <source>seat support length</source>
        <translation>longueur des traverses du banc</translation>
    </message>
    <message>
        <source>the seat supports would have no length</source>
        <translation>les traverses du banc n'auraient aucune longueur</translation>
    </message>
    <message>
        <source>table top height</source>
        <translation>hauteur du plateau</translation>
    </message>
    <message>
        <source>children's tables stand from about 18 in, bar tables 40 to 42 in; 48 in is above any</source>
        <translation>les tables d'enfant font à partir de 18 po environ, les mange-debout 40 à 42 po ; 48 po dépasse toutes</translation>
    </message>
    <message>
        <source>seat height</source>
        <translation>hauteur d'assise</translation>
    </message>
    <message>
        <source>a toddler's bench is about 8 in high, a bar stool's seat 30 in</source>
        <translation>un banc de tout-petit fait environ 8 po de haut, l'assise d'un tabouret de bar 30 po</translation>
    </message>
    <message>
        <source>distance from the table top to the seat ring</source>
        <translation>distance du plateau à la couronne d'assise</translation>
    </message>
    <message>
        <source>the seat ring lies outside the table top; beyond 2 ft no one reaches the table</source>
        <translation>la couronne d'assise est à l'extérieur du plateau ; au-delà de 2 pi, personne n'atteint la table</translation>
    </message>
    <message>
        <source>gap between deck boards</source>
        <translation>jeu entre les planches</translation>
    </message>
    <message>
        <source>deck gaps are 1/8 to 1/2 in; 1 in is wider than any and narrower than every board</source>
        <translation>les jeux entre lames font 1/8 à 1/2 po ; 1 po est plus large que tout jeu et plus étroit que toute planche</translation>
    </message>
    <message>
        <source>Table Centre Hole</source>
        <translation>Trou central de la table</translation>
    </message>
    <message>
        <source>centre hole diameter</source>
        <translation>diamètre du trou central</translation>
    </message>
    <message>
        <source>an umbrella pole takes 1 1/2 to 2 in, a planter a foot; a wider hole leaves a ring, not a top</source>
        <translation>un mât de parasol demande 1 1/2 à 2 po, une jardinière un pied ; un trou plus large laisse une couronne, pas un plateau</translation>
    </message>
    <message>
        <source>legs' slope from upright</source>
        <translation>inclinaison des pieds par rapport à la verticale</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>legs lean out so that their feet stand apart; past 45 degrees they push out more than they carry</source>
        <translation>les pieds s'écartent pour que leurs bases soient espacées ; au-delà de 45 degrés ils poussent plus vers l'extérieur qu'ils ne portent</translation>
    </message>
    <message>
        <source>table supports' short edge</source>
        <translation>petit côté des traverses de la table</translation>
    </message>
    <message>
        <source>the outer end's cut at the leg angle must stay on the support</source>
        <translation>la coupe en biais de l'extrémité extérieure, à l'angle des pieds, doit rester sur la traverse</translation>
    </message>
    <message>
        <source>seat supports' short edge</source>
        <translation>petit côté des traverses du banc</translation>
    </message>
    <message>
        <source>clear height between the table and the seat supports</source>
        <translation>hauteur libre entre les traverses de la table et du banc</translation>
    </message>
    <message>
        <source>the two gusset plates between them, 1/2 in each, must fit</source>
        <translation>les deux goussets entre elles, de 1/2 po chacun, doivent y tenir</translation>
    </message>
    <message>
        <source>height of the lowest gusset plate</source>
        <translation>hauteur du gousset le plus bas</translation>
    </message>
    <message>
        <source>the gusset plate under the seat supports must clear the floor</source>
        <translation>le gousset sous les traverses du banc ne doit pas toucher le sol</translation>
    </message>
    <message>
        <source>gusset plates' narrower side</source>
        <translation>petit côté des goussets</translation>
    </message>
    <message>
        <source>the plates are cut from a 4 x 8 ft plywood sheet; they grow with the table top</source>
        <translation>les goussets sont découpés dans un panneau de contreplaqué de 4 x 8 pi ; ils grandissent avec le plateau</translation>
    </message>
    <message>
        <source>room at a leg's top beside the next support</source>
        <translation>place en tête de pied à côté de la traverse voisine</translation>
    </message>
    <message>
        <source>the corner lines close in toward the centre; the legs meet the supports where they are far enough apart</source>
        <translation>les lignes d'angle se rapprochent vers le centre ; les pieds rejoignent les traverses là où elles sont assez écartées</translation>
    </message>
    <message>
        <source>room between the legs and the gusset plate</source>
        <translation>place entre les pieds et le gousset</translation>
    </message>
    <message>
        <source>the legs meet the table supports beyond the gusset plate under them</source>
        <translation>les pieds rejoignent les traverses de la table au-delà du gousset placé dessous</translation>
    </message>
    <message>
        <source>room for the table supports' gusset bolt</source>
        <translation>place pour le boulon de gousset des traverses de la table</translation>
    </message>
    <message>
        <source>the bolt lies on the support, past its inner end</source>
        <translation>le boulon se trouve sur la traverse, après son extrémité intérieure</translation>
    </message>
    <message>
        <source>room for the table supports' leg bolt</source>
        <translation>place pour le boulon de pied des traverses de la table</translation>
    </message>
    <message>
        <source>the bolt lies on the support, before its outer end</source>
        <translation>le boulon se trouve sur la traverse, avant son extrémité extérieure</translation>
    </message>
    <message>
        <source>room for the seat supports' leg bolt</source>
        <translation>place pour le boulon de pied des traverses du banc</translation>
    </message>
    <message>
        <source>leg bolt beyond the gusset bolts</source>
        <translation>boulon de pied au-delà des boulons de gousset</translation>
    </message>
    <message>
        <source>the leg must meet the support beyond the gusset plate</source>
        <translation>le pied doit rejoindre la traverse au-delà du gousset</translation>
    </message>
    <message>
        <source>seat supports' bolt below the table supports' on the legs</source>
        <translation>boulon des traverses du banc sous celui des traverses de la table sur les pieds</translation>
    </message>
    <message>
        <source>two bolts cannot share a hole</source>
        <translation>deux boulons ne peuvent pas partager un trou</translation>
    </message>
    <message>
        <source>room for the table supports' bolt at the leg's top</source>
        <translation>place pour le boulon des traverses de la table en tête de pied</translation>
    </message>
    <message>
        <source>the bolt lies on the leg, below its top</source>
        <translation>le boulon se trouve sur le pied, sous sa tête</translation>
    </message>
</context>
<context>
    <name>DrawingTitles</name>
    <message>
        <source>Pentagon</source>
        <translation>pentagone</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>hexagone</translation>
    </message>
    <message>
        <source>Heptagon</source>
        <translation>heptagone</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>octogone</translation>
    </message>
    <message>
        <source>5 Side Pentagon Adult Table</source>
        <translation>Table pentagonale pour adultes (5 côtés)</translation>
    </message>
    <message>
        <source>6 Side Hexagon Adult Table</source>
        <translation>Table hexagonale pour adultes (6 côtés)</translation>
    </message>
    <message>
        <source>7 Side Heptagon Adult Table</source>
        <translation>Table heptagonale pour adultes (7 côtés)</translation>
    </message>
    <message>
        <source>8 Side Octagon Adult Table</source>
        <translation>Table octogonale pour adultes (8 côtés)</translation>
    </message>
    <message>
        <source>5 Side Pentagon Childrens Table</source>
        <translation>Table pentagonale pour enfants (5 côtés)</translation>
    </message>
    <message>
        <source>6 Side Hexagon Childrens Table</source>
        <translation>Table hexagonale pour enfants (6 côtés)</translation>
    </message>
    <message>
        <source>7 Side Heptagon Childrens Table</source>
        <translation>Table heptagonale pour enfants (7 côtés)</translation>
    </message>
    <message>
        <source>8 Side Octagon Childrens Table</source>
        <translation>Table octogonale pour enfants (8 côtés)</translation>
    </message>
    <message>
        <source>Custom Design Patio Table</source>
        <translation>Table de jardin personnalisée</translation>
    </message>
    <message>
        <source>Pentagon Adult Table</source>
        <translation>Table pentagonale pour adultes</translation>
    </message>
    <message>
        <source>Hexagon Adult Table</source>
        <translation>Table hexagonale pour adultes</translation>
    </message>
    <message>
        <source>Heptagon Adult Table</source>
        <translation>Table heptagonale pour adultes</translation>
    </message>
    <message>
        <source>Octagon Adult Table</source>
        <translation>Table octogonale pour adultes</translation>
    </message>
    <message>
        <source>Pentagon Childrens Table</source>
        <translation>Table pentagonale pour enfants</translation>
    </message>
    <message>
        <source>Hexagon Childrens Table</source>
        <translation>Table hexagonale pour enfants</translation>
    </message>
    <message>
        <source>Heptagon Childrens Table</source>
        <translation>Table heptagonale pour enfants</translation>
    </message>
    <message>
        <source>Octagon Childrens Table</source>
        <translation>Table octogonale pour enfants</translation>
    </message>
</context>
<context>
    <name>Drawings</name>
    <message>
        <source>Tavolux Patio Table Designs</source>
        <translation>Tavolux – plans de tables de jardin</translation>
    </message>
    <message>
        <source>%1 Side Patio Table</source>
        <translation>Table de jardin à %1 côtés</translation>
    </message>
    <message>
        <source>%1 Side (%2) Patio Table</source>
        <translation>Table de jardin à %1 côtés (%2)</translation>
    </message>
    <message>
        <source>Custom Design Patio Table %1</source>
        <translation>Table de jardin personnalisée %1</translation>
    </message>
    <message>
        <source>%1. Long = %2</source>
        <translation>%1. Long = %2</translation>
    </message>
    <message>
        <source>Short = %1</source>
        <translation>Court = %1</translation>
    </message>
    <message>
        <source> Long </source>
        <translation> Long </translation>
    </message>
    <message>
        <source>(Deck Member)</source>
        <translation>(Planche)</translation>
    </message>
    <message>
        <source>(SB)</source>
        <translation>(R)</translation>
    </message>
    <message>
        <source> Short </source>
        <translation> Court </translation>
    </message>
    <message>
        <source>Seat Decking:    (%1  --  %2)   SB = %3</source>
        <translation>Lames du banc :    (%1  --  %2)   R = %3</translation>
    </message>
    <message>
        <source>Table Decking:   (%1  --  %2)   SB = %3</source>
        <translation>Lames du plateau :   (%1  --  %2)   R = %3</translation>
    </message>
    <message>
        <source>Three Gusset plates are required (Recommend %1 Plywood)</source>
        <translation>Trois goussets sont nécessaires (contreplaqué de %1 conseillé)</translation>
    </message>
    <message>
        <source>Gusset Outer Radius: %1 and Point to Point: %2</source>
        <translation>Rayon extérieur du gousset : %1, d'angle à angle : %2</translation>
    </message>
    <message>
        <source>Gusset Outer Hole Radius: %1 and Point to Point: %2</source>
        <translation>Rayon des trous extérieurs : %1, d'angle à angle : %2</translation>
    </message>
    <message>
        <source>Gusset Inner Hole Radius: %1 and Point to Point: %2</source>
        <translation>Rayon des trous intérieurs : %1, d'angle à angle : %2</translation>
    </message>
    <message>
        <source>Support Gusset Hole1:  %1</source>
        <translation>Traverse, trou de gousset 1 :  %1</translation>
    </message>
    <message>
        <source>Support Gusset Hole2:  %1</source>
        <translation>Traverse, trou de gousset 2 :  %1</translation>
    </message>
    <message>
        <source>Deck Gaps:    %1</source>
        <translation>Jeu entre lames :    %1</translation>
    </message>
    <message>
        <source>Leg Set Back:  %1</source>
        <translation>Retrait des pieds :  %1</translation>
    </message>
    <message>
        <source>Table Height:    %1</source>
        <translation>Hauteur de la table :    %1</translation>
    </message>
    <message>
        <source>Seat Height:    %1</source>
        <translation>Hauteur d'assise :    %1</translation>
    </message>
    <message>
        <source>Table Decking:  %1  --  %2</source>
        <translation>Lames du plateau :  %1  --  %2</translation>
    </message>
    <message>
        <source>Seat Decking:    %1  --  %2</source>
        <translation>Lames du banc :    %1  --  %2</translation>
    </message>
    <message>
        <source>Seat To Table:    %1</source>
        <translation>Du banc à la table :    %1</translation>
    </message>
    <message>
        <source>Centre Hole Size:    %1</source>
        <translation>Trou central :    %1</translation>
    </message>
    <message>
        <source>Table Support Size:  %1</source>
        <translation>Traverses de la table :  %1</translation>
    </message>
    <message>
        <source>Seat Support Size:    %1</source>
        <translation>Traverses du banc :    %1</translation>
    </message>
    <message>
        <source>Leg Size:    %1</source>
        <translation>Section des pieds :    %1</translation>
    </message>
    <message>
        <source>Total Area:  %1</source>
        <translation>Surface totale :  %1</translation>
    </message>
    <message>
        <source>Table Area: %1</source>
        <translation>Surface de la table : %1</translation>
    </message>
    <message>
        <source>(Rafter Square Settings)</source>
        <translation>(Réglages à l'équerre de charpentier)</translation>
    </message>
    <message>
        <source>   Deck Angle: %1 is %2 on %3</source>
        <translation>   Angle des lames : %1, soit %2 sur %3</translation>
    </message>
    <message>
        <source>   Leg and Support Angle: %1 is %2 on %3</source>
        <translation>   Angle des pieds et traverses : %1, soit %2 sur %3</translation>
    </message>
    <message>
        <source>Support Thickness:  %1     Table Deck Thickness:  %2</source>
        <translation>Épaisseur des traverses :  %1     Épaisseur des lames du plateau :  %2</translation>
    </message>
    <message>
        <source>Seat Deck Thickness:  %1</source>
        <translation>Épaisseur des lames du banc :  %1</translation>
    </message>
    <message>
        <source>  Custom design: for the owner's own use. Check all sizes before cutting.</source>
        <translation>  Plan personnalisé : pour l'usage personnel du propriétaire. Vérifiez toutes les cotes avant de couper.</translation>
    </message>
    <message>
        <source>  Tavolux preset design: plans for the owner's own use, not for resale.</source>
        <translation>  Modèle Tavolux : plans pour l'usage personnel du propriétaire, revente interdite.</translation>
    </message>
    <message>
        <source> Zoraradorevor Evuzodor and Plans - Version 4.2 - Revised Sep 27, 2001</source>
        <translation> Zoraradorevor Evuzodor et plans – version 4.2 – révisée le 27 sept. 2001</translation>
    </message>
    <message>
        <source>%1  Seat Detail</source>
        <translation>%1  Détail du banc</translation>
    </message>
    <message>
        <source>%1  Table Detail</source>
        <translation>%1  Détail du plateau</translation>
    </message>
    <message>
        <source>%1 ( %2 )  Decking </source>
        <translation>%1 ( %2 )  Lames </translation>
    </message>
    <message>
        <source>%1  Gusset Detail</source>
        <translation>%1  Détail du gousset</translation>
    </message>
    <message>
        <source>Three Gusset plates are required</source>
        <translation>Trois goussets sont nécessaires</translation>
    </message>
    <message>
        <source>Gusset Outer Radius: %1</source>
        <translation>Rayon extérieur du gousset : %1</translation>
    </message>
    <message>
        <source>Gusset Outer Hole Radius: %1</source>
        <translation>Rayon des trous extérieurs : %1</translation>
    </message>
    <message>
        <source>Gusset Inner Hole Radius: %1</source>
        <translation>Rayon des trous intérieurs : %1</translation>
    </message>
    <message>
        <source>Gusset Outer Point to Point: %1</source>
        <translation>Gousset extérieur, d'angle à angle : %1</translation>
    </message>
    <message>
        <source>Gusset Outer Hole Point to Point: %1</source>
        <translation>Trous extérieurs, d'angle à angle : %1</translation>
    </message>
    <message>
        <source>Gusset Inner Hole Point to Point: %1</source>
        <translation>Trous intérieurs, d'angle à angle : %1</translation>
    </message>
    <message>
        <source>%1 ( %2 )  Table Support </source>
        <translation>%1 ( %2 )  Traverse de table </translation>
    </message>
    <message>
        <source>%1 ( %2 )  Seat Support </source>
        <translation>%1 ( %2 )  Traverse de banc </translation>
    </message>
    <message>
        <source> Hole Set Back is  %1</source>
        <translation> Retrait du trou :  %1</translation>
    </message>
    <message>
        <source>%1 ( %2 )  Leg </source>
        <translation>%1 ( %2 )  Pied </translation>
    </message>
    <message>
        <source>Table Deck Thickness:  %1</source>
        <translation>Épaisseur des lames du plateau :  %1</translation>
    </message>
    <message>
        <source>Support Thickness :  %1</source>
        <translation>Épaisseur des traverses :  %1</translation>
    </message>
    <message>
        <source>Leg Angle:   %1</source>
        <translation>Angle des pieds :   %1</translation>
    </message>
    <message>
        <source>Deck Angle:  %1</source>
        <translation>Angle des lames :  %1</translation>
    </message>
    <message>
        <source>DeckGaps:    %1</source>
        <translation>Jeu entre lames :    %1</translation>
    </message>
    <message>
        <source>LegSetBack:  %1</source>
        <translation>Retrait des pieds :  %1</translation>
    </message>
    <message>
        <source>%1  Support Detail</source>
        <translation>%1  Détail de la traverse</translation>
    </message>
    <message>
        <source>Total Area: %1         Table Area: %2</source>
        <translation>Surface totale : %1         Surface de la table : %2</translation>
    </message>
</context>
<context>
    <name>Hardware</name>
    <message>
        <source>Carriage bolt</source>
        <translation>Boulon à tête bombée collet carré</translation>
    </message>
    <message>
        <source>gusset plate to table supports</source>
        <translation>gousset sur traverses de la table</translation>
    </message>
    <message>
        <source>gusset plates to seat supports</source>
        <translation>goussets sur traverses du banc</translation>
    </message>
    <message>
        <source>leg to table support and to seat support</source>
        <translation>pied sur traverse de table et traverse de banc</translation>
    </message>
    <message>
        <source>Deck screw</source>
        <translation>Vis de terrasse</translation>
    </message>
    <message>
        <source>deck boards to the supports under their ends</source>
        <translation>planches sur les traverses sous leurs extrémités</translation>
    </message>
    <message>
        <source>Exterior screw</source>
        <translation>Vis extérieure</translation>
    </message>
    <message>
        <source>through each leg into its supports, two beside each leg bolt</source>
        <translation>à travers chaque pied dans ses traverses, deux à côté de chaque boulon de pied</translation>
    </message>
    <message>
        <source>Flat washer</source>
        <translation>Rondelle plate</translation>
    </message>
    <message>
        <source>under every nut</source>
        <translation>sous chaque écrou</translation>
    </message>
    <message>
        <source>Hex nut</source>
        <translation>Écrou hexagonal</translation>
    </message>
    <message>
        <source>on every bolt</source>
        <translation>sur chaque boulon</translation>
    </message>
    <message>
        <source>Bolts are %1 carriage bolts, one flat washer and one hex nut each; a bolt's length is the shortest stock length that takes what it clamps plus the washer, the nut and two threads.</source>
        <translation>Les boulons sont des boulons à tête bombée collet carré de %1, avec chacun une rondelle plate et un écrou hexagonal ; la longueur d'un boulon est la plus courte du commerce qui prend ce qu'il serre, plus la rondelle, l'écrou et deux filets.</translation>
    </message>
    <message>
        <source>Each leg is bolted once to its table support and once to its seat support, through both thicknesses.</source>
        <translation>Chaque pied est boulonné une fois à sa traverse de table et une fois à sa traverse de banc, à travers les deux épaisseurs.</translation>
    </message>
    <message>
        <source>One gusset plate lies under the inner ends of the table supports and two clamp the seat supports, above and below; each plate is bolted to each support on both bolt circles.</source>
        <translation>Un gousset se trouve sous les extrémités intérieures des traverses de la table et deux enserrent les traverses du banc, dessus et dessous ; chaque gousset est boulonné à chaque traverse sur les deux cercles de perçage.</translation>
    </message>
    <message>
        <source>Each deck board is screwed to the support under each of its ends with two screws per end; a screw reaches %1 into the support.</source>
        <translation>Chaque planche est vissée sur la traverse sous chacune de ses extrémités, deux vis par extrémité ; une vis pénètre de %1 dans la traverse.</translation>
    </message>
    <message>
        <source>A leg joint has a single bolt and could turn about it, so two #%1 exterior screws beside the bolt, through the leg into the support, lock it square; a gusset joint has two bolts on each support and needs none.</source>
        <translation>Un assemblage de pied n'a qu'un boulon et pourrait tourner autour ; deux vis extérieures n° %1 à côté du boulon, à travers le pied dans la traverse, le bloquent d'équerre ; un assemblage à gousset a deux boulons par traverse et n'en a pas besoin.</translation>
    </message>
</context>
<context>
    <name>MaterialsText</name>
    <message>
        <source>the buy list is %1:</source>
        <translation>la liste d'achat est %1 :</translation>
    </message>
    <message>
        <source>as listed</source>
        <translation>telle quelle</translation>
    </message>
    <message>
        <source>turned over</source>
        <translation>retournée</translation>
    </message>
    <message>
        <source>end for end</source>
        <translation>bout pour bout</translation>
    </message>
    <message>
        <source>half turn</source>
        <translation>demi-tour</translation>
    </message>
    <message>
        <source>%1 board</source>
        <translation>%1 planche</translation>
    </message>
    <message>
        <source>%1 boards</source>
        <translation>%1 planches</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>optimal</translation>
    </message>
    <message>
        <source>gap %1</source>
        <translation>écart %1</translation>
    </message>
    <message>
        <source>%1 board ft</source>
        <translation>%1 pieds-planche</translation>
    </message>
    <message>
        <source>Board feet %1</source>
        <translation>Pieds-planche %1</translation>
    </message>
    <message>
        <source>Cubic metres %1</source>
        <translation>Mètres cubes %1</translation>
    </message>
    <message>
        <source>Cut list</source>
        <translation>Liste de débit</translation>
    </message>
    <message>
        <source>%1  %2 (%3), %4 of: long %5, short %6</source>
        <translation>%1  %2 (%3), %4 pièces : long %5, court %6</translation>
    </message>
    <message>
        <source>, ends %1 / %2</source>
        <translation>, extrémités %1 / %2</translation>
    </message>
    <message>
        <source>Buy list (%1)</source>
        <translation>Liste d'achat (%1)</translation>
    </message>
    <message>
        <source>%1 cut from %2</source>
        <translation>%1 débité dans du %2</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4, price %5</source>
        <translation>%1 : %2, %3, %4, prix %5</translation>
    </message>
    <message>
        <source>%1 board at %2:</source>
        <translation>planche de %1 à %2 :</translation>
    </message>
    <message>
        <source>%1 at %2 (%3)</source>
        <translation>%1 à %2 (%3)</translation>
    </message>
    <message>
        <source>; offcut %1</source>
        <translation> ; chute %1</translation>
    </message>
    <message>
        <source>%1 board at %2: spare</source>
        <translation>planche de %1 à %2 : de réserve</translation>
    </message>
    <message>
        <source>Not bought: %1</source>
        <translation>Non acheté : %1</translation>
    </message>
    <message>
        <source>Total: %1, price %2, lower bound %3, %4</source>
        <translation>Total : %1, prix %2, borne inférieure %3, %4</translation>
    </message>
    <message>
        <source>The total is %1</source>
        <translation>Le total est %1</translation>
    </message>
    <message>
        <source>%1, weight %2, plywood %3</source>
        <translation>%1, poids %2, contreplaqué %3</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Quincaillerie</translation>
    </message>
    <message>
        <source>%1 x %2 %3 (%4)</source>
        <translation>%1 x %2 %3 (%4)</translation>
    </message>
    <message>
        <source>Table support</source>
        <translation>Traverse de table</translation>
    </message>
    <message>
        <source>Seat support</source>
        <translation>Traverse de banc</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Pied</translation>
    </message>
    <message>
        <source>Gusset plate</source>
        <translation>Gousset</translation>
    </message>
    <message>
        <source>Table deck board %1</source>
        <translation>Planche du plateau %1</translation>
    </message>
    <message>
        <source>Seat deck board %1</source>
        <translation>Planche du banc %1</translation>
    </message>
    <message>
        <source>1/2 in plywood</source>
        <translation>contreplaqué 1/2 po</translation>
    </message>
    <message>
        <source>square</source>
        <translation>d'équerre</translation>
    </message>
    <message>
        <source>%1 deg in</source>
        <translation>%1° vers l'intérieur</translation>
    </message>
    <message>
        <source>%1 deg out</source>
        <translation>%1° vers l'extérieur</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Réf.</translation>
    </message>
    <message>
        <source>Piece</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Lumber</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Grand côté</translation>
    </message>
    <message>
        <source>Short edge</source>
        <translation>Petit côté</translation>
    </message>
    <message>
        <source>Start end</source>
        <translation>Extrémité de départ</translation>
    </message>
    <message>
        <source>Far end</source>
        <translation>Autre extrémité</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimension</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Planche</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Cuts</source>
        <translation>Coupes</translation>
    </message>
    <message>
        <source>Offcut</source>
        <translation>Chute</translation>
    </message>
    <message>
        <source>%1 at %2 %3</source>
        <translation>%1 à %2 %3</translation>
    </message>
    <message>
        <source>spare</source>
        <translation>de réserve</translation>
    </message>
    <message>
        <source>no stock of %1 is on offer</source>
        <translation>aucun %1 n'est proposé</translation>
    </message>
    <message>
        <source>with 2 end trims of %1 it needs more than your longest stock, %2</source>
        <translation>avec 2 recoupes de %1, elle demande plus que votre plus grande longueur, %2</translation>
    </message>
    <message>
        <source>longer than your longest stock, %1</source>
        <translation>plus longue que votre plus grande longueur, %1</translation>
    </message>
    <message>
        <source>%1 %2 (%3), %4 of %5: %6: needs an %7 board or a splice</source>
        <translation>%1 %2 (%3), %4 de %5 : %6 : il faut une planche de %7 ou une enture</translation>
    </message>
    <message>
        <source>%1 %2 (%3), %4 of %5: %6: needs a %7 board or a splice</source>
        <translation>%1 %2 (%3), %4 de %5 : %6 : il faut une planche de %7 ou une enture</translation>
    </message>
    <message>
        <source>incomplete: %1 piece is longer than the stock and not in the price</source>
        <translation>incomplète : %1 pièce est plus longue que le stock et n'est pas dans le prix</translation>
    </message>
    <message>
        <source>incomplete: %1 pieces are longer than the stock and not in the price</source>
        <translation>incomplète : %1 pièces sont plus longues que le stock et ne sont pas dans le prix</translation>
    </message>
    <message>
        <source>saw kerf %1, end trim %2 off each end of a board</source>
        <translation>trait de scie %1, recoupe de %2 à chaque bout de planche</translation>
    </message>
    <message>
        <source>, one spare board of each size</source>
        <translation>, une planche de réserve par section</translation>
    </message>
    <message>
        <source>%1 lb (%2 kg, %3)</source>
        <translation>%1 lb (%2 kg, %3)</translation>
    </message>
    <message>
        <source>Boards: %1, price %2 (lower bound %3: %4)</source>
        <translation>Planches : %1, prix %2 (borne inférieure %3 : %4)</translation>
    </message>
    <message>
        <source>Incomplete: %1 piece is longer than the stock and not in the price:</source>
        <translation>Incomplète : %1 pièce est plus longue que le stock et n'est pas dans le prix :</translation>
    </message>
    <message>
        <source>Incomplete: %1 pieces are longer than the stock and not in the price:</source>
        <translation>Incomplète : %1 pièces sont plus longues que le stock et ne sont pas dans le prix :</translation>
    </message>
    <message>
        <source>Board feet: %1</source>
        <translation>Pieds-planche : %1</translation>
    </message>
    <message>
        <source>Cubic metres: %1</source>
        <translation>Mètres cubes : %1</translation>
    </message>
    <message>
        <source>Lineal feet of %1: %2</source>
        <translation>Pieds linéaires de %1 : %2</translation>
    </message>
    <message>
        <source>Lineal metres of %1: %2</source>
        <translation>Mètres linéaires de %1 : %2</translation>
    </message>
    <message>
        <source>Weight of the table: %1</source>
        <translation>Poids de la table : %1</translation>
    </message>
    <message>
        <source>Plywood for the gusset plates: %1</source>
        <translation>Contreplaqué pour les goussets : %1</translation>
    </message>
    <message>
        <source> lineal ft</source>
        <translation> pi linéaires</translation>
    </message>
    <message>
        <source> lineal m</source>
        <translation> m linéaires</translation>
    </message>
    <message>
        <source> sq ft</source>
        <translation> pi²</translation>
    </message>
</context>
<context>
    <name>MaterialsWoods</name>
    <message>
        <source>Western redcedar</source>
        <translation>Thuya géant</translation>
    </message>
    <message>
        <source>Redwood</source>
        <translation>Séquoia</translation>
    </message>
    <message>
        <source>Treated Southern pine</source>
        <translation>Pin du Sud traité autoclave</translation>
    </message>
    <message>
        <source>Douglas-fir-larch</source>
        <translation>Douglas-mélèze</translation>
    </message>
    <message>
        <source>Spruce-pine-fir</source>
        <translation>Épicéa-pin-sapin</translation>
    </message>
    <message>
        <source>Eastern white pine</source>
        <translation>Pin blanc</translation>
    </message>
    <message>
        <source>White oak</source>
        <translation>Chêne blanc</translation>
    </message>
</context>
</TS>
